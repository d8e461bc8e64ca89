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
import urllib.request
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


class UncachedHandler(QuietHandler):
    """Nothing it serves may come from the browser's own cache: a page that loads without
    the server has kept its files itself."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(folder, handler=QuietHandler):
    """A web server for the folder on 127.0.0.1, on a port the system picks free."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(test_class, prefs=None):
    """Headless Chromium with a fresh profile of its own, ended with the class."""
    profile = tempfile.mkdtemp(prefix="caelorim-chromium-")
    test_class.addClassCleanup(shutil.rmtree, profile, ignore_errors=True)
    options = Options()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--user-data-dir=" + profile, "--window-size=1100,900",
                "--no-first-run", "--disable-extensions",
                # A page left is unloaded, as a closed tab is, not kept frozen with its
                # storage open.
                "--disable-features=BackForwardCache"):
        options.add_argument(arg)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver",
                      popen_kw={"start_new_session": True})
    test_class.addClassCleanup(end_session, service)
    driver = webdriver.Chrome(service=service, options=options)
    test_class.addClassCleanup(driver.quit)
    driver.set_script_timeout(60)
    return service, driver


# The browser's own record of the page's stored folder: each file's path and its bytes.
STORED_FILES = """
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/caelorim');
open.onerror = () => done(null);
open.onsuccess = () => {
  const db = open.result;
  const files = {};
  if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(files); return; }
  const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
  cursor.onsuccess = () => {
    const c = cursor.result;
    if (!c) { db.close(); done(files); return; }
    try {
      if (c.value.contents) {
        let text = '';
        for (const b of new Uint8Array(c.value.contents)) text += String.fromCharCode(b);
        files[c.key] = btoa(text);
      }
    } catch (e) {
      files[c.key] = 'unreadable: ' + e + ' ' + Object.prototype.toString.call(c.value.contents);
    }
    c.continue();
  };
};
"""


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


class PagePlay:
    """Playing the page in the class's browser (self.driver)."""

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


def start_served_page(test_class, prefs=None):
    """The page's server and a browser for a test class. Each thing started is ended by a
    cleanup registered as it starts, so that a failure half-way through the start leaves no
    server or browser behind."""
    test_class.server = serve(WEB_DIR)
    test_class.addClassCleanup(test_class.server.server_close)
    test_class.addClassCleanup(test_class.server.shutdown)
    test_class.base = "http://127.0.0.1:%d/" % test_class.server.server_address[1]
    test_class.service, test_class.driver = start_browser(test_class, prefs=prefs)


class PageTest(PagePlay, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        start_served_page(cls)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="caelorim-web-test-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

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
        # A chart from a link, kept by the visitor in the own storage.
        self.open_page(args="V", clock=clock, keys="z z w")
        chart = self.canvas()
        self.driver.find_element("id", "own").click()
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

    def test_the_key_after_a_print_is_the_next_command(self):
        # A print looks for a key before each of its 800 raster rows; those looks must not
        # wait for frames, or the print lasts a minute and the user's next key stops it.
        self.open_page(args="V", clock="2024-03-20T21:00")
        self.press("p", "3")
        whole = 17 + 800 * 81 + 5
        size = ("const f = '/caelorim/LPT1.PRN';"
                "return Module.FS.analyzePath(f).exists ? Module.FS.stat(f).size : 0;")
        deadline = time.monotonic() + 15
        while self.driver.execute_script(size) < whole and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertEqual(self.driver.execute_script(size), whole, "the laser print is not whole")
        self.press("7", "0")  # save in slot 7, keeping the chart's own time
        slot = "return Module.FS.analyzePath('/caelorim/CAELORIM.CF7').exists;"
        deadline = time.monotonic() + 10
        while not self.driver.execute_script(slot) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertTrue(self.driver.execute_script(slot), "the key after the print saved no slot")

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

    # -- links, refusals, storage, prints -----------------------------------------------------

    def stored_files(self):
        """The stored folder as the browser keeps it, read from a page of the same site that
        is not the program."""
        self.driver.get(self.base + "page.css")
        files = self.driver.execute_async_script(STORED_FILES)
        self.assertIsNotNone(files, "the browser's storage could not be read")
        return files

    def visible(self, element_id):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return !!e && !e.hidden;", element_id)

    def test_a_link_keeps_its_steps_out_of_the_visitors_storage(self):
        clock = "2024-03-20T21:00"
        self.open_page(args="V", clock=clock)
        saved = self.state()["saved"]
        self.press("3", "0")  # the visitor's own slot 3
        self.wait_for("its files saved", lambda s: s["saved"] > saved)
        before = self.stored_files()
        self.assertIn("/caelorim/CAELORIM.CF3", before)

        # A link that saves slots 0 and 3, prints and records its keys.
        link = dict(args="V", clock=clock, keys="w w 0 0 3 0 p 1", keylog="")
        self.open_page(**link)
        time.sleep(1.5)  # the page looks for changed files every second
        self.assertEqual(self.stored_files(), before, "the link's steps reached the storage")

        # The page says so, and the visitor may go on with the own storage: the link's saves
        # stay out of it, the visitor's own keys save again.
        self.open_page(**link)
        self.assertEqual(self.state()["storage"], "guest")
        self.assertTrue(self.visible("guest"), "the page does not say the chart came from a link")
        self.assertEqual(len(self.state()["prints"]), 1, "the link's print is not offered")
        self.driver.find_element("id", "own").click()
        self.assertEqual(self.state()["storage"], "own")
        self.assertFalse(self.visible("guest"))
        saved = self.state()["saved"]
        self.press("4", "0")
        self.wait_for("its files saved", lambda s: s["saved"] > saved)
        after = self.stored_files()
        self.assertIn("/caelorim/CAELORIM.CF4", after)
        del after["/caelorim/CAELORIM.CF4"]
        self.assertEqual(after, before, "more than the visitor's own save reached the storage")

    def test_refused_addresses_start_nothing(self):
        refused = (
            ("args", dict(args="V --lpt1=CAELORIM.CF5", keys="p 3"), "--lpt1=CAELORIM.CF5"),
            ("args", dict(args="V --key-log=/caelorim/CAELORIM.CF1"), "--key-log"),
            ("args", dict(args="VGA"), "VGA"),
            ("length", dict(args="V " * 40000), "65,536"),
        )
        for what, params, said in refused:
            with self.subTest(what=what, said=said):
                self.driver.get(self.base + "?" + urllib.parse.urlencode(params, quote_via=urllib.parse.quote))
                s = self.wait_for("its refusal", lambda s: s["refused"] is not None, timeout=10)
                self.assertIn(said, s["refused"])
                status = self.driver.find_element("id", "status").text
                self.assertEqual(status, s["refused"])
                self.assertNotIn("\n", status)
                time.sleep(0.5)
                loaded = self.driver.execute_script(
                    "return performance.getEntriesByType('resource').map((e) => e.name)"
                    ".filter((n) => /caelorim\\.(js|wasm|data)/.test(n))")
                self.assertEqual(loaded, [], "the program was loaded")
                self.assertFalse(self.state()["ready"])

    def test_prints_are_offered_once_with_the_native_bytes(self):
        clock = "2024-03-20T21:00"
        for printer in ("1", "2", "3"):
            with self.subTest(printer=printer):
                folder = os.path.join(self.folder, printer)
                os.mkdir(folder)
                run_native("V", clock, "p " + printer, folder)
                with open(os.path.join(folder, "LPT1.PRN"), "rb") as f:
                    native = f.read()
                self.open_page(args="V", clock=clock, keys="p " + printer)
                prints = self.state()["prints"]
                self.assertEqual(len(prints), 1, "not one download for the print")
                page = base64.b64decode(self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "fetch(arguments[0]).then((r) => r.arrayBuffer()).then((b) => {"
                    "  let t = ''; for (const x of new Uint8Array(b)) t += String.fromCharCode(x);"
                    "  done(btoa(t)); });", prints[0]["url"]))
                self.assertEqual(len(page), len(native))
                self.assertTrue(page == native, "the page's print differs from the native one")


class BlockedStorageTest(PagePlay, unittest.TestCase):
    """A browser that refuses the site's storage (its cookies and site data blocked)."""

    @classmethod
    def setUpClass(cls):
        start_served_page(cls, prefs={"profile.default_content_setting_values.cookies": 2})

    def test_the_page_says_nothing_will_be_kept(self):
        self.open_page(args="V", clock="2024-03-20T21:00")
        self.assertEqual(self.state()["storage"], "none")
        note = self.driver.find_element("id", "unstored")
        self.assertTrue(note.is_displayed())
        self.assertIn("will not be kept", note.text)


class OfflineTest(PagePlay, unittest.TestCase):
    """The page after one visit, with its server gone, and as an app to install."""

    @classmethod
    def setUpClass(cls):
        cls.service, cls.driver = start_browser(cls)

    def test_a_reload_without_the_server_shows_the_chart(self):
        server = serve(WEB_DIR, UncachedHandler)
        self.addCleanup(server.server_close)
        base = "http://127.0.0.1:%d/" % server.server_address[1]
        address = base + "?args=V&clock=2024-03-20T21:00"
        self.driver.get(address)
        self.wait_settled()
        chart = self.canvas()
        kept = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready"
            "  .then(() => caches.keys()).then((names) => caches.open(names[0]))"
            "  .then((cache) => cache.keys()).then((requests) => done(requests.map((r) => r.url)));")
        for name in ("caelorim.wasm", "caelorim.data", "manifest.webmanifest", "icon-256.png"):
            self.assertIn(base + name, kept)
        # The browser's own verdict on the manifest, its icon and the worker.
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        server.shutdown()
        server.server_close()
        with self.assertRaises(OSError):
            urllib.request.urlopen(base, timeout=5)
        self.driver.refresh()
        self.wait_settled()
        self.assertSameScreen( chart, self.canvas(), "the chart without the server")

    def test_a_newer_build_is_offered_and_replaces_the_old_cache(self):
        site = tempfile.mkdtemp(prefix="caelorim-site-")
        self.addCleanup(shutil.rmtree, site, ignore_errors=True)
        shutil.copytree(WEB_DIR, site, dirs_exist_ok=True)
        server = serve(site, UncachedHandler)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        address = "http://127.0.0.1:%d/?args=V&clock=2024-03-20T21:00" % server.server_address[1]
        cache_names = ("const done = arguments[arguments.length - 1];"
                       "navigator.serviceWorker.ready.then(() => caches.keys()).then(done);")
        self.driver.get(address)
        self.wait_settled()
        (old,) = self.driver.execute_async_script(cache_names)
        self.assertFalse(self.driver.find_element("id", "newer").is_displayed())

        # The next build: its worker's version differs.
        with open(os.path.join(site, "sw.js")) as f:
            worker = f.read()
        with open(os.path.join(site, "sw.js"), "w") as f:
            f.write(worker.replace(old, "caelorim-next"))
        self.driver.refresh()
        self.wait_settled()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and not self.driver.find_element("id", "newer").is_displayed():
            time.sleep(0.1)
        self.assertTrue(self.driver.find_element("id", "newer").is_displayed(), "no newer build offered")
        self.driver.find_element("id", "reload").click()
        deadline = time.monotonic() + 30
        names = None
        while time.monotonic() < deadline:
            try:
                names = self.driver.execute_async_script(cache_names)
                if names == ["caelorim-next"]:
                    break
            except Exception:  # the page is reloading
                pass
            time.sleep(0.2)
        self.assertEqual(names, ["caelorim-next"], "the old cache is still there")
        self.wait_settled()


def stop_on_term(*_):
    raise KeyboardInterrupt("terminated")


if __name__ == "__main__":
    WEB_DIR, NATIVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    # A run cut short (a time limit's SIGTERM, Ctrl-C) still ends its browser.
    signal.signal(signal.SIGTERM, stop_on_term)
    try:
        unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
    finally:
        for test_class in (PageTest, BlockedStorageTest, OfflineTest):
            test_class.doClassCleanups()
