#!/usr/bin/env python3
"""Figures for docs/PERFORMANCE.md: the page's size, its load to the first chart on a first
visit and from its own cache, the time from the key that starts a print to the offered
download for each printer, the tab's idle CPU and the time of a redraw in the browser
against the native program.

Usage: measure_page.py WEB_DIR NATIVE_PROGRAM   (an optimised native program, for a fair race)
"""
import gzip
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

import test_page

CLOCK = "2024-03-20T21:00"
TURNS = 200  # turns of the view, each a whole new chart


def sizes(web_dir):
    print("| File | Bytes | gzip -9 |")
    print("|---|---:|---:|")
    total = total_gz = 0
    for name in sorted(os.listdir(web_dir)):
        with open(os.path.join(web_dir, name), "rb") as f:
            data = f.read()
        gz = len(gzip.compress(data, 9))
        total += len(data)
        total_gz += gz
        print("| %s | %d | %d |" % (name, len(data), gz))
    print("| total | %d | %d |" % (total, total_gz))


def native_seconds(native, keys):
    """The least CPU time of five runs of the native program with these keys."""
    with tempfile.TemporaryDirectory() as folder:
        best = None
        for _ in range(5):
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            test_page.run_native("V", CLOCK, keys, folder)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            took = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
            best = took if best is None else min(best, took)
        return best


def browser_cpu_seconds(session):
    """CPU time used so far by the driver's process group: the browser, its renderer and
    its helpers."""
    ticks = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == session:  # its process group
            ticks += int(fields[11]) + int(fields[12])  # utime, stime
    return ticks / os.sysconf("SC_CLK_TCK")


class Measure(test_page.PageTest):
    def test_measure(self):
        sizes(test_page.WEB_DIR)
        firsts, cached, sent_first, sent_cached = [], [], [], []
        transfer = ("return performance.getEntriesByType('navigation').concat("
                    "performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0)")
        for _ in range(5):
            # A site of its own (a fresh port) is a first visit: nothing kept yet.
            server = test_page.serve(test_page.WEB_DIR)
            try:
                self.driver.get("http://127.0.0.1:%d/?args=V&clock=%s" % (server.server_address[1], CLOCK))
                self.wait_settled()
                firsts.append(self.state()["firstChartMs"])
                sent_first.append(self.driver.execute_script(transfer))
                self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.serviceWorker.ready.then(() => done(true));")
                self.driver.refresh()
                self.wait_settled()
                cached.append(self.state()["firstChartMs"])
                sent_cached.append(self.driver.execute_script(transfer))
            finally:
                server.shutdown()
                server.server_close()
        for what, loads, sent in (("first visit", firsts, sent_first), ("from the cache", cached, sent_cached)):
            print("load to first chart, %s: median %.0f ms (of %s), %d bytes over the network"
                  % (what, statistics.median(loads), ", ".join("%.0f" % l for l in loads), statistics.median(sent)))

        for printer, name in (("1", "9-pin"), ("2", "24-pin"), ("3", "laser")):
            took = []
            for _ in range(3):
                self.open_page(args="V", clock=CLOCK)
                count = len(self.state()["prints"])
                self.press("p")
                time.sleep(0.5)
                self.press(printer)
                s = self.wait_for("the print offered", lambda s: len(s["prints"]) > count, timeout=300)
                took.append(s["prints"][-1]["ms"] - s["keyMs"])
            native_ms = (native_seconds(test_page.NATIVE, "p " + printer) - native_seconds(test_page.NATIVE, "")) * 1000
            print("print, %s: printer key to offered download median %.0f ms (of %s); native %.0f ms CPU"
                  % (name, statistics.median(took), ", ".join("%.0f" % t for t in took), native_ms))

        self.driver.execute_cdp_cmd("Performance.enable", {})

        def busy():
            m = {x["name"]: x["value"] for x in self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            return m["TaskDuration"]

        time.sleep(3)
        before, cpu_before, start = busy(), browser_cpu_seconds(self.service.process.pid), time.monotonic()
        time.sleep(20)
        took = time.monotonic() - start
        idle = (busy() - before) / took
        cpu = (browser_cpu_seconds(self.service.process.pid) - cpu_before) / took
        print("idle: main thread of the tab busy %.2f%% of the time; the whole browser %.2f%% of one core"
              % (idle * 100, cpu * 100))

        keys = " ".join(["w", "e"] * (TURNS // 2))
        # A cross-origin isolated page reads its clock to 5 us instead of 100 us.
        server = test_page.serve(test_page.WEB_DIR, IsolatedHandler)
        try:
            runs = []
            for _ in range(3):
                self.driver.get("http://127.0.0.1:%d/?args=V&clock=%s&keys=%s"
                                % (server.server_address[1], CLOCK, urllib.parse.quote(keys)))
                self.wait_settled()
                self.assertTrue(self.driver.execute_script("return crossOriginIsolated"))
                times = self.state()["stepPassMs"]
                # Every eighth pass of a long script gives the browser its turn; the median
                # pass is one without that wait.
                runs.append(statistics.median(b - a for a, b in zip(times, times[1:])))
        finally:
            server.shutdown()
            server.server_close()
        page_ms = min(runs)
        native_ms = (native_seconds(test_page.NATIVE, keys) - native_seconds(test_page.NATIVE, "")) * 1000 / TURNS
        print("redraw (a turn of the view, the whole chart): page %.3f ms a pass (median of %d; runs %s), "
              "native %.3f ms CPU a pass, ratio %.2f"
              % (page_ms, TURNS, ", ".join("%.3f" % r for r in runs), native_ms, page_ms / native_ms))


class IsolatedHandler(test_page.QuietHandler):
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


if __name__ == "__main__":
    test_page.WEB_DIR, test_page.NATIVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    import unittest
    suite = unittest.TestSuite([Measure("test_measure")])
    try:
        ok = unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful()
    finally:
        test_page.PageTest.doClassCleanups()
    sys.exit(0 if ok else 1)
