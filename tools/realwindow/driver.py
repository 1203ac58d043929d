"""Drives the built game in a real X window: an Xvfb server of its own, the
executable started on it, and only real input through xdotool (pointer moves,
clicks, drags, keys, window resizes). Screens are read back as screenshots of
the window; every named screenshot is kept as a PNG for a person to open.

Coordinates are window pixels from the top-left corner, as a screenshot shows
them. Waiting is always by polling the window's pixels against a generous
time-out, never by a fixed sleep.
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

TOOLS = ("Xvfb", "xdotool", "import")

# A poll that finds nothing within this many seconds fails (an ASan build on a
# loaded machine may run a few frames a second).
DEFAULT_TIMEOUT = 60.0
# A still window is one that stays the same this long: the sanitizer build on a loaded machine
# may draw only a few frames a second.
STILL_SPAN = 0.6


class Skip(Exception):
    """The machine cannot run real-window tests (a tool is missing)."""


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


def display_candidates():
    """The display numbers to try, from HD_REALWINDOW_DISPLAYS ("41-44" or
    "41,43"); none means: let Xvfb pick a free one."""
    wanted = os.environ.get("HD_REALWINDOW_DISPLAYS", "").strip()
    if not wanted:
        return []
    numbers = []
    for part in wanted.split(","):
        if "-" in part:
            a, b = part.split("-", 1)
            numbers.extend(range(int(a), int(b) + 1))
        elif part:
            numbers.append(int(part))
    return numbers


class XServer:
    """An Xvfb server started for one test and stopped with it."""

    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        self.display = None
        self._process = None

    def start(self, timeout=DEFAULT_TIMEOUT):
        if missing_tools():
            raise Skip("real-window tests need " + ", ".join(missing_tools()) +
                       " (scripts/setup installs xvfb, xdotool and imagemagick)")
        screen = "%dx%dx24" % (self.width, self.height)
        candidates = display_candidates()
        deadline = time.monotonic() + timeout
        while True:
            if candidates:
                for number in candidates:
                    if os.path.exists("/tmp/.X%d-lock" % number):
                        continue
                    if self._launch([":%d" % number, "-screen", "0", screen], number):
                        return self
            elif self._launch_displayfd(screen):
                return self
            if time.monotonic() > deadline:
                raise RuntimeError("no free X display among %s" % (candidates or "any"))
            time.sleep(0.5)

    def _launch(self, args, number):
        process = subprocess.Popen(["Xvfb", *args, "-nolisten", "tcp", "-noreset"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        # Up when a client can connect; gone when the number was taken.
        self.display = ":%d" % number
        self._process = process
        while process.poll() is None:
            if self._answers():
                return True
            time.sleep(0.05)
        self.display = None
        self._process = None
        return False

    def _launch_displayfd(self, screen):
        read, write = os.pipe()
        process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp",
                                    "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            process.wait()
            return False
        self.display = ":" + number
        self._process = process
        while process.poll() is None:
            if self._answers():
                return True
            time.sleep(0.05)
        return False

    def _answers(self):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env(), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def env(self, base=None):
        env = dict(base if base is not None else os.environ)
        env["DISPLAY"] = self.display or ""
        return env

    def stop(self):
        if self._process and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._process = None


class Shot:
    """One screenshot of the window: RGB pixels, top row first."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_ppm(data):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match:
            raise ValueError("not a PPM image")
        width, height, top = (int(g) for g in match.groups())
        pixels = data[match.end():]
        if top > 255:  # 16 bits a channel: keep the high bytes
            pixels = pixels[0::2]
        return Shot(width, height, pixels[:width * height * 3])

    def pixel(self, x, y):
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def box(self, x0, y0, x1, y1):
        """The pixels of a box (clipped to the shot), as (r, g, b) tuples."""
        x0, x1 = max(int(x0), 0), min(int(x1), self.width)
        y0, y1 = max(int(y0), 0), min(int(y1), self.height)
        for y in range(y0, y1):
            row = self.rgb[(y * self.width + x0) * 3:(y * self.width + x1) * 3]
            for i in range(0, len(row), 3):
                yield row[i], row[i + 1], row[i + 2]

    def mean(self, x0, y0, x1, y1):
        total, n = [0, 0, 0], 0
        for p in self.box(x0, y0, x1, y1):
            total[0] += p[0]
            total[1] += p[1]
            total[2] += p[2]
            n += 1
        return tuple(t / max(n, 1) for t in total)

    def count(self, predicate, x0=0, y0=0, x1=None, y1=None):
        x1 = self.width if x1 is None else x1
        y1 = self.height if y1 is None else y1
        return sum(1 for p in self.box(x0, y0, x1, y1) if predicate(p))

    def find(self, predicate, x0=0, y0=0, x1=None, y1=None):
        """The bounds (x0, y0, x1, y1) of the pixels a predicate accepts, or None."""
        x1 = self.width if x1 is None else x1
        y1 = self.height if y1 is None else y1
        found = None
        for y in range(max(int(y0), 0), min(int(y1), self.height)):
            for x in range(max(int(x0), 0), min(int(x1), self.width)):
                if predicate(self.pixel(x, y)):
                    if found is None:
                        found = [x, y, x + 1, y + 1]
                    else:
                        found = [min(found[0], x), min(found[1], y), max(found[2], x + 1), max(found[3], y + 1)]
        return tuple(found) if found else None

    def blobs(self, predicate, x0=0, y0=0, x1=None, y1=None, step=3, least=4):
        """The connected areas of pixels a predicate accepts, sampled every
        `step` pixels: (x0, y0, x1, y1) boxes of at least `least` samples,
        the largest first."""
        x1 = self.width if x1 is None else min(x1, self.width)
        y1 = self.height if y1 is None else min(y1, self.height)
        cols = range(max(int(x0), 0), int(x1), step)
        rows = range(max(int(y0), 0), int(y1), step)
        return areas_of({(x, y) for y in rows for x in cols if predicate(self.pixel(x, y))}, step, least)

    def changed_areas(self, other, step=3, tolerance=40, least=10):
        """The connected areas where this shot differs from another, largest first."""
        rows = range(0, min(self.height, other.height), step)
        cols = range(0, min(self.width, other.width), step)
        hit = set()
        for y in rows:
            for x in cols:
                a, b = self.pixel(x, y), other.pixel(x, y)
                if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > tolerance:
                    hit.add((x, y))
        return areas_of(hit, step, least)

    def difference(self, other, x0=0, y0=0, x1=None, y1=None, tolerance=24):
        """How many pixels of a box differ from the same pixels of another shot."""
        if (other.width, other.height) != (self.width, self.height):
            return self.width * self.height
        x0, x1 = max(int(x0), 0), min(int(self.width if x1 is None else x1), self.width)
        y0, y1 = max(int(y0), 0), min(int(self.height if y1 is None else y1), self.height)
        n = 0
        for y in range(y0, y1):
            a = self.rgb[(y * self.width + x0) * 3:(y * self.width + x1) * 3]
            b = other.rgb[(y * self.width + x0) * 3:(y * self.width + x1) * 3]
            if a == b:
                continue
            for i in range(0, len(a), 3):
                if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > tolerance:
                    n += 1
        return n

    def save_png(self, path):
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def areas_of(hit, step, least):
    """Groups sampled points into connected areas: boxes, the largest first."""
    found = []
    while hit:
        seed = hit.pop()
        stack, members = [seed], [seed]
        while stack:
            x, y = stack.pop()
            for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                if n in hit:
                    hit.remove(n)
                    stack.append(n)
                    members.append(n)
        if len(members) >= least:
            xs = [m[0] for m in members]
            ys = [m[1] for m in members]
            found.append((len(members), (min(xs), min(ys), max(xs) + 1, max(ys) + 1)))
    found.sort(key=lambda f: -f[0])
    return [box for _, box in found]


def centre(box):
    return ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)


def near(colour, tolerance=30):
    """A pixel predicate: within `tolerance` of `colour` on every channel."""
    r, g, b = colour
    return lambda p: abs(p[0] - r) <= tolerance and abs(p[1] - g) <= tolerance and abs(p[2] - b) <= tolerance


class App:
    """The game's executable in a window of an X server, driven by xdotool.

    `shots_dir` receives every named screenshot as NN-name.png, in order.
    """

    def __init__(self, executable, server, shots_dir, args=(), data_dir=None, env=None, title="Harrowdeck"):
        self.executable = executable
        self.server = server
        self.shots_dir = shots_dir
        self.args = list(args)
        self.title = title
        self._own_data = data_dir is None
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="hd-realwindow-")
        self._env = env
        self._process = None
        self._log = None
        self.window = None
        self._shots = 0
        os.makedirs(shots_dir, exist_ok=True)

    # -- life cycle ---------------------------------------------------------

    def start(self, timeout=DEFAULT_TIMEOUT):
        env = self.server.env(self._env)
        env.pop("SDL_VIDEODRIVER", None)  # a real window, whatever the test run sets
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        # The display's own libraries (D-Bus, the GL driver) keep allocations that LeakSanitizer
        # reports at exit; the headless tests check the game's memory, these its screens.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
        self.log_path = os.path.join(self.shots_dir, "app.log")
        self._log = open(self.log_path, "ab")
        self._process = subprocess.Popen([self.executable, "--data-dir", self.data_dir, *self.args], env=env,
                                         stdout=self._log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._check_running()
            ids = self._xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(self.title), check=False)
            if ids:
                # SDL may replace its first window while it sets up the renderer: the window
                # counts once the same one is still there a moment later.
                found = ids.split()[0]
                if found == self.window and self._window_size(found)[0] > 0:
                    return self
                self.window = found
            time.sleep(0.2)
        raise TimeoutError("no window titled %r within %.0f s" % (self.title, timeout))

    def stop(self, timeout=30.0):
        """Asks the game to quit as the desktop would (SIGTERM becomes SDL's
        quit request) and returns its exit status."""
        status = None
        if self._process:
            if self._process.poll() is None:
                self._process.send_signal(signal.SIGTERM)
            try:
                status = self._process.wait(timeout)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._process = None
        if self._log:
            self._log.close()
            self._log = None
        return status

    def kill(self):
        """Ends the game at once (SIGKILL), with no chance to save anything more, as the system
        ends a game whose memory it needs; returns its exit status."""
        status = None
        if self._process:
            if self._process.poll() is None:
                self._process.kill()
            status = self._process.wait()
        self._process = None
        if self._log:
            self._log.close()
            self._log = None
        return status

    def cleanup(self):
        self.stop()
        if self._own_data:
            shutil.rmtree(self.data_dir, ignore_errors=True)

    def running(self):
        return self._process is not None and self._process.poll() is None

    def _check_running(self):
        if self._process is not None and self._process.poll() is not None:
            raise RuntimeError("the game exited with status %s (log: %s)" % (self._process.returncode, self.log_path))

    # -- xdotool ------------------------------------------------------------

    def _xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.server.env(), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        if check and result.returncode != 0:
            raise RuntimeError("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout.strip()

    def size(self):
        return self._window_size(self.window, check=True)

    def _window_size(self, window, check=False):
        """The size of `window`; (0, 0) when it is gone, unless `check` makes that an error."""
        out = self._xdotool("getwindowgeometry", window, check=check)
        match = re.search(r"Geometry:\s*(\d+)x(\d+)", out)
        return (int(match.group(1)), int(match.group(2))) if match else (0, 0)

    def point(self, x, y):
        """Window pixels; a float in [0, 1] is a fraction of the window's size."""
        w, h = self.size()
        px = x * w if isinstance(x, float) and 0 <= x <= 1 else x
        py = y * h if isinstance(y, float) and 0 <= y <= 1 else y
        return int(round(px)), int(round(py))

    def move(self, x, y):
        self._check_running()
        px, py = self.point(x, y)
        self._xdotool("mousemove", "--window", self.window, str(px), str(py))

    def click(self, x, y, button=1):
        """A click as short as a real one: the pointer goes there, then the
        press and the release are sent together (one frame may get both)."""
        self.move(x, y)
        self._xdotool("mousedown", str(button), "mouseup", str(button))

    def drag(self, start, end, steps=12, seconds=0.4):
        """A press at `start`, a move in `steps` over `seconds`, a release at `end`."""
        self._check_running()
        (x0, y0), (x1, y1) = self.point(*start), self.point(*end)
        args = ["mousemove", "--window", self.window, str(x0), str(y0), "mousedown", "1"]
        for i in range(1, steps + 1):
            t = i / steps
            args += ["sleep", "%.3f" % (seconds / steps), "mousemove", "--window", self.window,
                     str(round(x0 + (x1 - x0) * t)), str(round(y0 + (y1 - y0) * t))]
        args += ["sleep", "%.3f" % (seconds / steps), "mouseup", "1"]
        self._xdotool(*args)

    def key(self, *names):
        """Key presses ("Escape", "Return", "ctrl+z") to the window, which gets the focus first."""
        self._check_running()
        self._xdotool("windowfocus", "--sync", self.window)
        self._xdotool("key", "--clearmodifiers", *names)

    def type_text(self, text):
        self._check_running()
        self._xdotool("windowfocus", "--sync", self.window)
        self._xdotool("type", text)

    def resize(self, width, height, timeout=DEFAULT_TIMEOUT):
        self._check_running()
        self._xdotool("windowsize", self.window, str(width), str(height))
        deadline = time.monotonic() + timeout
        while self.size() != (width, height):
            if time.monotonic() > deadline:
                raise TimeoutError("the window did not take %dx%d" % (width, height))
            time.sleep(0.05)

    def place(self, x, y):
        """Moves the window's top-left corner to (x, y) of the X screen, so that a
        larger window stays on the screen (a screenshot shows only what is on it)."""
        self._check_running()
        self._xdotool("windowmove", "--sync", self.window, str(x), str(y))

    # -- screens ------------------------------------------------------------

    def grab(self):
        """The window's pixels now (not kept)."""
        self._check_running()
        data = subprocess.run(["import", "-silent", "-window", self.window, "ppm:-"], env=self.server.env(),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True).stdout
        return Shot.from_ppm(data)

    def keep(self, shot, name):
        self._shots += 1
        path = os.path.join(self.shots_dir, "%02d-%s.png" % (self._shots, name))
        shot.save_png(path)
        return path

    def screenshot(self, name):
        """Grabs the window and keeps it as a PNG."""
        shot = self.grab()
        self.keep(shot, name)
        return shot

    def wait_for(self, name, predicate, timeout=DEFAULT_TIMEOUT, interval=0.1):
        """Grabs the window until `predicate(shot)` holds, keeps the shot that
        passed (or, on a time-out, the last one as NN-name-timeout.png) and
        returns it."""
        deadline = time.monotonic() + timeout
        shot = None
        while True:
            shot = self.grab()
            if predicate(shot):
                self.keep(shot, name)
                return shot
            if time.monotonic() > deadline:
                path = self.keep(shot, name + "-timeout")
                raise TimeoutError("%s: not seen within %.0f s (last screen: %s)" % (name, timeout, path))
            time.sleep(interval)

    def wait_change(self, name, before, box=None, pixels=50, timeout=DEFAULT_TIMEOUT):
        """Waits until at least `pixels` pixels (of `box`) differ from `before`."""
        box = box or (0, 0, before.width, before.height)
        return self.wait_for(name, lambda s: s.difference(before, *box) >= pixels, timeout)

    def wait_still(self, name, box=None, timeout=DEFAULT_TIMEOUT, frames=3, span=STILL_SPAN):
        """Waits until `frames` grabs in a row, the first and the last at least `span` seconds
        apart, show the same pixels (animations done): a game that draws a frame now and
        then on a loaded machine does not pass for still between two of its frames."""
        last, same, since = None, 0, None

        def settled(shot):
            nonlocal last, same, since
            b = box or (0, 0, shot.width, shot.height)
            now = time.monotonic()
            if last is not None and shot.difference(last, *b, tolerance=8) == 0:
                same += 1
            else:
                same, since = 0, now
            last = shot
            return same >= frames - 1 and now - since >= span

        return self.wait_for(name, settled, timeout)


class DevServer:
    """The back-end stand-in (devserver/) started for one test on a free
    loopback port and stopped with it. `url` is what the game takes as
    --services."""

    def __init__(self, executable, args=()):
        self.executable = executable
        self.args = list(args)
        self.url = None
        self._process = None

    @staticmethod
    def beside(app_executable):
        """The stand-in of the same build as the game's executable
        (<build>/devserver/devserver next to <build>/app/harrowdeck), or None."""
        build = os.path.dirname(os.path.dirname(os.path.abspath(app_executable)))
        path = os.path.join(build, "devserver", "devserver")
        return path if os.access(path, os.X_OK) else None

    def start(self, timeout=DEFAULT_TIMEOUT):
        self._process = subprocess.Popen([self.executable, "--port", "0", *self.args], stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT, text=True)
        deadline = time.monotonic() + timeout
        # The program says "listening on URL (...)" once it serves; anything before it is its log.
        while time.monotonic() < deadline:
            line = self._process.stdout.readline()
            if not line:
                raise RuntimeError("the stand-in server exited with status %s" % self._process.wait())
            match = re.match(r"listening on (\S+)", line)
            if match:
                self.url = match.group(1)
                return self
        raise TimeoutError("the stand-in server did not listen within %.0f s" % timeout)

    def stop(self):
        process, self._process = self._process, None
        if process is None:
            return
        if process.poll() is None:
            process.send_signal(signal.SIGINT)  # the program serves until SIGINT or SIGTERM
        try:
            process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
