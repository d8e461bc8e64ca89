#!/usr/bin/env python3
"""The web page in real headless Chromium, against the native program.

Usage: test_page.py WEB_DIR NATIVE_PROGRAM

WEB_DIR is the built page (build/web), NATIVE_PROGRAM the native program whose headless
screenshots and key log the page must reproduce. The page is served from 127.0.0.1 by a
server this test starts and stops; the browser runs with a fresh profile of its own.
"""
import base64
import functools
import http.server
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

WEB_DIR = None
NATIVE = None


def decode_png(data):
    """(width, height, RGB bytes) of an 8-bit RGB or RGBA PNG, or an indexed-colour one
    (4 or 8 bits), non-interlaced."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, palette = 8, b"", None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour) in ((8, 2), (8, 6), (4, 3), (8, 3)) and interlace == 0, (
                depth, colour, interlace)
            channels = {2: 3, 6: 4, 3: 1}[colour]
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * channels * depth + 7) // 8
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        prev = bytearray(line)
        if palette is not None:
            numbers = ([(line[x // 2] >> (0 if x % 2 else 4)) & 15 for x in range(width)]
                       if depth == 4 else line[:width])
            line = b"".join(palette[n] for n in numbers)
        rows.append(bytes(line))
    pixels = b"".join(rows)
    if channels == 4:
        pixels = b"".join(pixels[i:i + 3] for i in range(0, len(pixels), 4))
    return width, height, pixels


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """A web server for the folder on 127.0.0.1, on a port the system picks free."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def end_session(service):
    """Ends the driver and every process it started (the browser and its helpers), which run
    in a process group of their own, also when the driver could not close them."""
    process = getattr(service, "process", None)
    if process is None:
        return
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except OSError:
        pass
    process.wait(timeout=10)


def run_native(args, clock, keys, folder, extra=()):
    cmd = [NATIVE, "--headless", *args.split(), "--clock=" + clock, *extra]
    if keys:
        cmd.append("--keys=" + keys)
    subprocess.run(cmd, cwd=folder, check=True, timeout=120, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Each thing started is ended by a cleanup registered as it starts, so that a failure
        # half-way through the start leaves no server or browser behind.
        cls.server = serve(WEB_DIR)
        cls.addClassCleanup(cls.server.server_close)
        cls.addClassCleanup(cls.server.shutdown)
        cls.base = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        cls.profile = tempfile.mkdtemp(prefix="caelorim-chromium-")
        cls.addClassCleanup(shutil.rmtree, cls.profile, ignore_errors=True)
        options = Options()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--user-data-dir=" + cls.profile, "--window-size=1100,900",
                    "--no-first-run", "--disable-extensions"):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver",
                              popen_kw={"start_new_session": True})
        cls.addClassCleanup(end_session, cls.service)
        cls.driver = webdriver.Chrome(service=cls.service, options=options)
        cls.addClassCleanup(cls.driver.quit)
        cls.driver.set_script_timeout(60)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="caelorim-web-test-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    # -- the page ---------------------------------------------------------------------------

    def open_page(self, **params):
        self.driver.get(self.base + "?" + urllib.parse.urlencode(params, quote_via=urllib.parse.quote))
        self.wait_settled()

    def state(self):
        return self.driver.execute_script("return window.caelorimState")

    def wait_for(self, what, condition, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            s = self.state()
            if s and condition(s):
                return s
            time.sleep(0.05)
        self.fail("the page never got to %s: %s" % (what, self.state()))

    def wait_settled(self, extra_passes=5):
        """Until the address's steps are taken and a few more passes of the main loop ran."""
        s = self.wait_for("the end of its steps", lambda s: s["ready"] and s["scriptDone"])
        self.assertIsNone(s["ended"], "the program ended early")
        passes = s["passes"]
        self.wait_for("its next passes", lambda s: s["passes"] >= passes + extra_passes)
        time.sleep(0.1)

    def canvas(self):
        url = self.driver.execute_script("return document.getElementById('canvas').toDataURL('image/png')")
        return decode_png(base64.b64decode(url.split(",", 1)[1]))

    def console_errors(self):
        return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def press(self, *keys, hold=None):
        chain = ActionChains(self.driver)
        if hold:
            chain.key_down(hold)
        for k in keys:
            chain.send_keys(k)
        if hold:
            chain.key_up(hold)
        chain.perform()

    def assertSameScreen(self, native, page, what):
        self.assertEqual(native[:2], page[:2], what + ": screen size")
        if native[2] != page[2]:
            width = native[0]
            diff = [i // 3 for i in range(len(native[2])) if native[2][i] != page[2][i]]
            first = diff[0]
            self.fail("%s: %d pixel values differ, the first at (%d, %d)"
                      % (what, len(diff), first % width, first // width))

    # -- the tests --------------------------------------------------------------------------

    def test_chart_from_the_address_is_the_native_chart(self):
        clock = "2024-03-20T21:00"
        for args, keys in (("V", "h h z"), ("E", "z Right F3"), ("H", "s b")):
            with self.subTest(args=args, keys=keys):
                shot = os.path.join(self.folder, args + ".png")
                run_native(args, clock, keys, self.folder, ["--screenshot=" + shot])
                with open(shot, "rb") as f:
                    native = decode_png(f.read())
                self.driver.get_log("browser")
                self.open_page(args=args, clock=clock, keys=keys)
                self.assertSameScreen(native, self.canvas(), args)
                self.assertEqual(self.console_errors(), [])

    def test_precise_sky_and_place_from_the_address_are_the_native_chart(self):
        # ERFA compiled into the page gives the native program's pixels.
        clock, keys = "-12000-03-20T21:00", "h z"
        shot = os.path.join(self.folder, "precise.png")
        run_native("V", clock, keys, self.folder,
                   ["--sky=precise", "--place=sydney", "--screenshot=" + shot])
        with open(shot, "rb") as f:
            native = decode_png(f.read())
        self.driver.get_log("browser")
        self.open_page(args="V", clock=clock, keys=keys, sky="precise", place="sydney")
        self.assertSameScreen(native, self.canvas(), "sky=precise place=sydney")
        self.assertEqual(self.console_errors(), [])

    def test_real_keys_reach_the_codes_of_the_key_table(self):
        # Each typed key and the key names the native program reads for it.
        typed = [
            ((Keys.LEFT,), Keys.CONTROL, "Ctrl-Left"),
            ((Keys.F1,), Keys.ALT, "Alt-F1"),
            ((Keys.TAB,), Keys.SHIFT, "Shift-Tab"),
            ((Keys.HOME, "z"), None, "Home z"),
            (("@",), None, "@"),
            (("k",), Keys.ALT, "Alt-k"),
        ]
        names = " ".join(name for _, _, name in typed)
        log = os.path.join(self.folder, "keys.log")
        run_native("V", "2024-03-20T21:00", names, self.folder, ["--key-log=" + log])
        with open(log) as f:
            native = f.read().split("\n")
        self.open_page(args="V", clock="2024-03-20T21:00", keylog="")
        for keys, hold, _ in typed:
            self.press(*keys, hold=hold)
        expected = len(names.split())
        script = "try { return Module.FS.readFile('/tmp/keys.log', {encoding: 'utf8'}); } catch (e) { return ''; }"
        deadline = time.monotonic() + 30
        page = []
        while time.monotonic() < deadline:
            page = [l for l in self.driver.execute_script(script).split("\n") if l]
            if len(page) >= expected:
                break
            time.sleep(0.1)
        self.assertEqual(page, native[:expected], names)

    def test_a_saved_slot_is_there_after_a_reload(self):
        clock = "2024-03-20T21:00"
        self.open_page(args="V", clock=clock, keys="z z w")
        chart = self.canvas()
        saved = self.state()["saved"]
        self.press("7", "0")  # save in slot 7, keeping the chart's own time
        self.wait_for("its files saved", lambda s: s["saved"] > saved)
        self.open_page(args="V", clock=clock)
        self.assertNotEqual(self.canvas(), chart, "the fresh page already shows the saved view")
        passes = self.state()["passes"]
        self.press("&")  # Shift+7
        self.wait_for("the slot loaded", lambda s: s["passes"] >= passes + 5)
        self.wait_settled()
        self.assertSameScreen(chart, self.canvas(), "slot 7 after a reload")

    def point_at(self, x, y):
        """Puts the browser's pointer over screen pixel (x, y); the pixel the page reads."""
        r = self.driver.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        w, h = self.driver.execute_script("const c = document.getElementById('canvas'); return [c.width, c.height];")
        cx = int(r[0] + (x + 0.5) * r[2] / w)
        cy = int(r[1] + (y + 0.5) * r[3] / h)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(cx, cy)
        actions.perform()
        return int((cx - r[0]) * w / r[2]), int((cy - r[1]) * h / r[3])

    def test_the_read_out_follows_the_pointer_and_a_click_centres(self):
        clock = "2024-03-20T21:00"
        self.open_page(args="V", clock=clock)
        x, y = self.point_at(200, 150)
        passes = self.state()["passes"]
        self.wait_for("its next passes", lambda s: s["passes"] >= passes + 5)
        time.sleep(0.2)
        pointed = self.canvas()
        ActionChains(self.driver).click().perform()
        passes = self.state()["passes"]
        self.wait_for("the click taken", lambda s: s["passes"] >= passes + 10)
        time.sleep(0.2)
        centred = self.canvas()

        script = os.path.join(self.folder, "mouse.script")
        for name, lines, page in (("pointed", ["mouse %d %d" % (x, y), "pass 5"], pointed),
                                  ("centred", ["mouse %d %d" % (x, y), "pass 5", "click left", "pass 10"], centred)):
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            shot = os.path.join(self.folder, name + ".png")
            run_native("V", clock, "", self.folder, ["--script=" + script, "--screenshot=" + shot])
            with open(shot, "rb") as f:
                self.assertSameScreen(decode_png(f.read()), page, name)
        self.assertNotEqual(pointed, centred, "the click changed nothing")

    def test_a_break_ends_a_wait_for_a_key(self):
        # The page has no signals; a break is what it sends as it goes away ('q'). At a
        # prompt, in a pick list and on the key after Space nothing else ends the wait.
        for key in ("p", "5", " ", "l", "f"):
            with self.subTest(key=key):
                self.open_page(args="V", clock="2024-03-20T21:00")
                self.press(key)
                time.sleep(0.5)
                passes = self.state()["passes"]
                time.sleep(0.5)
                self.assertEqual(self.state()["passes"], passes, "not waiting for a key")
                self.driver.execute_script("Module.caelorimEvents.push('q')")
                s = self.wait_for("its end", lambda s: s["ended"] is not None, timeout=5)
                self.assertEqual(s["ended"], "", "it did not end as it does on a break")


def stop_on_term(*_):
    raise KeyboardInterrupt("terminated")


if __name__ == "__main__":
    WEB_DIR, NATIVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    # A run cut short (a time limit's SIGTERM, Ctrl-C) still ends its browser.
    signal.signal(signal.SIGTERM, stop_on_term)
    try:
        unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
    finally:
        PageTest.doClassCleanups()
