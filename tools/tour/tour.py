#!/usr/bin/python3
"""Takes Brivolte through the steps a new user takes, on a virtual screen,
and keeps a screenshot of each step.

    tools/tour/tour.py [--size N] [--language CODE] [--out DIR]
                       [--program PATH] [--emulator PATH] [--steps a,b,...]
                       [--launcher PATH] [--launch-timeout SECONDS] [--audit]

It starts its own Xvfb (on a free display; 1920x1080, or 3840x2160 for the
sizes 6 and 7) and session bus, and Brivolte with the machine emulator as
./run.sh starts them (tools/demo/launch.sh), with its own data folder. The
windows are found as a screen reader finds them (AT-SPI: role and visible
text, the texts taken from the language's translation file) and clicked
with real X clicks (xdotool). After each step the whole screen is saved
with ImageMagick's import as OUT/NN-step.png.

Steps, in order: first-start, text-block, text-panel (a counter added),
connect, sync, mark (under way, then the counter read back), settings (with
its advanced frame opened), design-manager, about, help, failed-connection.

It checks geometry: the main window lies on the screen and its tool bars
inside it. With --audit it also walks the main window (after text-panel,
with the text panel open), the settings with their advanced frame and the
design manager as a screen reader does, and fails on a control without a
name or a combo box named by its value. A new user's walk-through from a fresh checkout
(tools/tour/newuser.sh) adds reconnect (the machine's design read back on
connecting) and quit (which must switch the machine off, CMD 87, and end
the program), started through ./run.sh. Everything it starts is ended by process id. Exit code 0
when every check held, 1 when one failed, 2 when the tour could not run.
"""
import argparse
import ctypes
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
# The whole tour in the order a new user takes it: About shows Help while a
# machine is connected, and the connection fails last, when the machine has
# gone.
STEPS = ["first-start", "text-block", "text-panel", "connect", "sync", "mark", "settings", "design-manager", "about",
         "help", "failed-connection"]
# Steps that are run only when asked for with --steps (a new user's
# walk-through ends with reconnect and quit).
OPTIONAL_STEPS = ["reconnect", "quit"]
# Steps with a machine (all in STEPS); --steps picks any of them.
MACHINE_STEPS = ["connect", "sync", "mark", "settings", "design-manager", "reconnect", "quit"]
# The settings dialog's advanced frame opens with this password as long as
# the user has not set another.
ADVANCED_PASSWORD = "REREDOVADI"
PR_SET_CHILD_SUBREAPER = 36


class TourError(Exception):
    pass


def log(*parts):
    print("tour:", *parts, flush=True)


# ---------------------------------------------------------------- texts

class Texts:
    """The language's translations of the program's English texts, read from
    its .ts file; English, or a text the file leaves unfinished, stays as it is."""

    def __init__(self, language):
        self.table = {}
        if language == "en":
            return
        path = os.path.join(TOP, "translations", "mynewcalbruneth_%s.ts" % language)
        for context in ET.parse(path).getroot().iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.get("type") is None and translation.text:
                    self.table[(name, message.find("source").text)] = translation.text

    def __call__(self, context, source):
        return self.table.get((context, source), source)


def language_index(language):
    """The row of the shipped language list that names the language's file (0-based)."""
    with open(os.path.join(TOP, "resources", "languages", "LanguageList.csv"), encoding="utf-8") as f:
        rows = f.read().replace("\r\n", "\n").split("\n")[1:]
    for i, row in enumerate(rows):
        fields = row.split(",")
        if len(fields) >= 3 and fields[2] == "mynewcalbruneth_" + language:
            return i
    raise TourError("no language list row for %s" % language)


# ------------------------------------------------------------ processes

class Processes:
    """Every process the tour starts, ended by id in the reverse order."""

    def __init__(self):
        self.started = []

    def start(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, **kwargs)
        self.started.append((name, process))
        log("started %s (pid %d)" % (name, process.pid))
        return process

    @staticmethod
    def children_of(pid):
        children = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as f:
                    stat = f.read()
            except OSError:
                continue
            # The command name is in parentheses and may hold spaces.
            fields = stat[stat.rindex(")") + 2:].split()
            if int(fields[1]) == pid:
                children.append(int(entry))
        return children

    def descendants(self, pid):
        found = []
        for child in self.children_of(pid):
            found.extend(self.descendants(child))
            found.append(child)
        return found

    @staticmethod
    def end_pid(pid, name, grace=5.0):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            try:
                done, _ = os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                done = pid if not os.path.exists("/proc/%d" % pid) else 0
            if done == pid:
                return
            time.sleep(0.05)
        log("%s (pid %d) did not end; killing it" % (name, pid))
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass

    def end_all(self):
        for name, process in reversed(self.started):
            if process.poll() is None:
                # Its own children first (the launcher's program and emulator,
                # the services the session bus started), deepest first.
                for pid in self.descendants(process.pid):
                    self.end_pid(pid, "a process of %s" % name)
                self.end_pid(process.pid, name)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    pass
        # Services the bus double-forked were handed to the tour (a subreaper).
        for pid in self.descendants(os.getpid()):
            self.end_pid(pid, "an orphaned service")
        self.started.clear()


def find_child(processes, parent, command):
    """The id of a child of parent whose command name is command's (cut to 15 characters, as the kernel keeps it)."""
    for pid in processes.children_of(parent):
        try:
            with open("/proc/%d/comm" % pid) as f:
                if f.read().strip() == command[:15]:
                    return pid
        except OSError:
            pass
    return None


def wait_for(condition, timeout, what, step=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise TourError("timed out waiting for %s" % what)


# ----------------------------------------------------------------- tour

class Tour:
    def __init__(self, args):
        self.args = args
        self.processes = Processes()
        self.texts = Texts(args.language)
        self.width, self.height = (3840, 2160) if args.size >= 6 else (1920, 1080)
        self.failures = []
        self.skipped = []
        self.shots = []
        self.env = None
        self.pyatspi = None
        self.app = None
        self.program_pid = None
        self.emulator_pid = None

    # -- start-up

    def start_display(self):
        read_end, write_end = os.pipe()
        self.processes.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp"],
                             pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise TourError("Xvfb did not start")
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":" + number
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"):
            self.env.pop(name, None)
        log("display %s, %dx%d" % (self.env["DISPLAY"], self.width, self.height))
        bus = self.processes.start("session bus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise TourError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def prepare_data(self, root):
        """A first start without a screen writes the preference files; the size
        number and the language are then set in them as the settings would."""
        xdg = os.path.join(root, "xdg")
        demo = os.path.join(xdg, "brivolte-demo")
        os.makedirs(demo)
        self.env["XDG_DATA_HOME"] = xdg
        env = dict(self.env, BRIVOLTE_HOME=demo, QT_QPA_PLATFORM="offscreen", BRIVOLTE_LOOPBACK_ONLY="1",
                   **program_preload())
        soft = os.path.join(demo, "Settings", "Soft_Preferences.sep")
        first = self.processes.start("first start", [self.args.program], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        machine = os.path.join(demo, "Machine")
        wait_for(lambda: os.path.exists(soft) and os.path.isdir(machine) and os.listdir(machine), 30,
                 "the first start to write its files")
        time.sleep(0.5)
        self.processes.end_pid(first.pid, "first start")
        tree = ET.parse(soft)
        for tag, value in (("ShowRapidScreen", self.args.size), ("softwarelanguage", language_index(self.args.language))):
            element = tree.getroot().find(tag)
            if element is None:
                raise TourError("no %s in %s" % (tag, soft))
            element.text = str(value)
        tree.write(soft, encoding="UTF-8", xml_declaration=True)
        # The machine follows the system language by default; the tour picks its own.
        for name in os.listdir(machine):
            if name.endswith(".sem"):
                path = os.path.join(machine, name)
                tree = ET.parse(path)
                element = tree.getroot().find("SystemLanguage")
                if element is not None:
                    element.text = "0"
                    tree.write(path, encoding="UTF-8", xml_declaration=True)

    def start_program(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   BRIVOLTE_DEMO_PROGRAM=self.args.program, BRIVOLTE_DEMO_EMULATOR=self.args.emulator,
                   **program_preload())
        launcher = self.processes.start("launcher", ["bash", self.args.launcher],
                                        env=env, stdin=subprocess.DEVNULL,
                                        stdout=open(os.path.join(self.args.out, "launch.log"), "w"),
                                        stderr=subprocess.STDOUT)
        name = os.path.basename(self.args.program)
        self.program_pid = wait_for(lambda: find_child(self.processes, launcher.pid, name), self.args.launch_timeout,
                                    "the program")
        self.emulator_pid = find_child(self.processes, launcher.pid, os.path.basename(self.args.emulator))
        log("program pid %d, emulator pid %s" % (self.program_pid, self.emulator_pid))
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.program_pid)],
                       env=self.env, stdout=subprocess.DEVNULL, timeout=60, check=True)
        # Only now the accessibility bus: started earlier, the program may never appear.
        subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"], env=self.env, stdout=subprocess.DEVNULL, timeout=30, check=True)
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi  # needs the session bus above in the environment
        self.pyatspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            try:
                desktop.clear_cache()
            except AttributeError:
                pass
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and (child.name or "").startswith("Brivolte"):
                    return child
            return None
        self.app = wait_for(application, 60, "the program on the accessibility bus", step=0.5)

    # -- finding and acting

    def showing(self, accessible):
        try:
            states = accessible.getState()
            if not states.contains(self.pyatspi.STATE_SHOWING):
                return False
            box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            return box.width > 0 and box.height > 0
        except Exception:
            return False

    @staticmethod
    def plain(text):
        return re.sub(r"\(&\w\)", "", (text or "")).replace("&&", "\x01").replace("&", "").replace("\x01", "&").strip()

    def search(self, root, role, name):
        wanted = self.plain(name)
        stack = [root]
        while stack:
            node = stack.pop(0)
            try:
                count = node.childCount
            except Exception:
                continue
            try:
                if (role is None or node.getRoleName() == role) and self.plain(node.name) == wanted \
                        and self.showing(node):
                    return node
            except Exception:
                pass
            for i in range(count):
                try:
                    child = node.getChildAtIndex(i)
                except Exception:
                    child = None
                if child is not None:
                    stack.append(child)
        return None

    def find(self, role, name, timeout=15, root=None):
        found = wait_for(lambda: self.search(root or self.app, role, name), timeout,
                         "%s \"%s\"" % (role or "anything", name), step=0.3)
        return found

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def click_at(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"],
                       env=self.env, check=True, timeout=30)

    def click(self, accessible):
        x, y, w, h = self.extents(accessible)
        self.click_at(x + w / 2, y + h / 2)

    def settle(self, seconds=0.8):
        time.sleep(seconds)

    def shot(self, name):
        path = os.path.join(self.args.out, "%02d-%s.png" % (len(self.shots) + 1, name))
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, timeout=60)
        self.shots.append(path)
        log("screenshot", path)

    # -- checks

    def check(self, held, what):
        if not held:
            self.failures.append(what)
            log("FAIL", what)

    def check_geometry(self, step):
        frame = self.main_frame()
        x, y, w, h = self.extents(frame)
        self.check(w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= self.width and y + h <= self.height,
                   "%s: the main window %d,%d %dx%d is not on the %dx%d screen" % (step, x, y, w, h,
                                                                                    self.width, self.height))
        bars = self.all_of(frame, "tool bar")
        self.check(len(bars) >= 2, "%s: %d tool bars shown, 2 expected" % (step, len(bars)))
        for bar in bars:
            bx, by, bw, bh = self.extents(bar)
            self.check(bx >= x and by >= y and bx + bw <= x + w and by + bh <= y + h,
                       "%s: the tool bar \"%s\" %d,%d %dx%d is outside the window %d,%d %dx%d"
                       % (step, bar.name, bx, by, bw, bh, x, y, w, h))

    def main_frame(self):
        def frame():
            for i in range(self.app.childCount):
                child = self.app.getChildAtIndex(i)
                if child is not None and child.getRoleName() == "frame" and self.showing(child):
                    return child
            return None
        return wait_for(frame, 15, "the main window")

    def all_of(self, root, role):
        found, stack = [], [root]
        while stack:
            node = stack.pop()
            try:
                if node.getRoleName() == role and self.showing(node):
                    found.append(node)
                stack.extend(c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None)
            except Exception:
                continue
        return found

    # Roles a user acts on; each must carry a name a screen reader says.
    INTERACTIVE_ROLES = {"push button", "toggle button", "check box", "radio button", "combo box", "text",
                         "password text", "spin button", "slider", "page tab", "list", "tree", "table",
                         "menu button", "entry"}

    def audit(self, root, where):
        """With --audit: every control on show under root has a name, and no
        combo box is named by one of its entries (its value) rather than by
        its label. Each fault is a failure of the tour."""
        if not self.args.audit:
            return
        faults, stack, seen, combos = [], [(root, [])], 0, []
        while stack:
            node, path = stack.pop()
            seen += 1
            try:
                role, name = node.getRoleName(), (node.name or "").strip()
                showing = self.showing(node)
                children = [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]
            except Exception:
                continue
            if not showing and role not in ("frame", "dialog", "window"):
                continue
            here = path + ["%s \"%s\"" % (role, name)]
            if role in self.INTERACTIVE_ROLES:
                if not name:
                    faults.append("%s: unnamed %s in %s" % (where, role, " > ".join(path[-3:])))
                elif role == "combo box":
                    entries = set()
                    for child in children:
                        try:
                            entries.update((child.getChildAtIndex(i).name or "").strip()
                                           for i in range(child.childCount))
                        except Exception:
                            pass
                    combos.append(name)
                    if name in entries:
                        faults.append("%s: combo box named by its value \"%s\" in %s"
                                      % (where, name, " > ".join(path[-3:])))
                if role == "combo box":
                    continue  # its entries are its value, not controls of their own
            stack.extend((child, here) for child in children)
        log("audit %s: %d accessible objects, %d fault(s); combo boxes: %s"
            % (where, seen, len(faults), ", ".join('"%s"' % c for c in combos) or "none"))
        for fault in faults:
            self.check(False, fault)

    def dismiss_boxes(self):
        """Answers any message box still open with its OK button."""
        ok = self.texts("QPlatformTheme", "OK")
        for role in ("alert", "dialog"):
            for box in self.all_of(self.app, role):
                button = self.search(box, "push button", ok)
                if button is not None:
                    self.click(button)
                    self.settle()

    # -- steps

    def dump_tree(self, path):
        """The accessible tree as AT-SPI shows it: role, text, extents (for whoever adds a step)."""
        with open(path, "w", encoding="utf-8") as f:
            stack = [(self.app, 0)]
            while stack:
                node, depth = stack.pop()
                try:
                    box = self.extents(node) if self.showing(node) else None
                    f.write("%s%s \"%s\" %s\n" % ("  " * depth, node.getRoleName(), node.name or "",
                                                   "%d,%d %dx%d" % box if box else "hidden"))
                    children = [node.getChildAtIndex(i) for i in range(node.childCount)]
                except Exception:
                    continue
                stack.extend((c, depth + 1) for c in reversed(children) if c is not None)

    def step_first_start(self):
        self.main_frame()
        self.settle(1.5)
        self.check_geometry("first start")
        self.shot("first-start")
        self.dump_tree(os.path.join(self.args.out, "accessible-tree.txt"))
        self.audit(self.main_frame(), "main window")

    def step_text_block(self):
        t = self.texts
        self.click(self.find(None, t("RuvarUrovUrorurud", "Add Text Block"), root=self.main_frame()))
        self.settle(0.3)
        canvas = self.find(None, t("RuvarUrovUrorurud", "Design canvas"))
        x, y, w, h = self.extents(canvas)
        self.click_at(x + w * 0.4, y + h * 0.5)
        self.placed_at = (x + w * 0.4, y + h * 0.5)
        self.settle()
        self.dismiss_boxes()
        self.check_geometry("text block")
        self.shot("text-block")

    def step_text_panel(self):
        # The placed text is still selected: Edit > Properties opens its panel.
        t = self.texts
        self.click(self.find("menu item", t("RuvarUrovUrorurud", "Edit"), root=self.main_frame()))
        self.settle(0.5)
        self.click(self.find("menu item", "Properties"))
        self.settle(1.5)
        self.check_geometry("text panel")
        self.shot("text-panel")
        # Add Counter shows the counter fields and the special characters.
        # The outline fonts other than the "Dive" ones take no counter: with
        # such a font as the language's default the button stays disabled.
        add = self.find("push button", t("textprop", "Add Counter"))
        if not add.getState().contains(self.pyatspi.STATE_SENSITIVE):
            self.skipped.append("text-panel: Add Counter is disabled for this language's default font")
            log("skipped:", self.skipped[-1])
        self.click(add)
        self.settle(1)
        self.shot("text-panel-counter")
        self.audit(self.main_frame(), "main window with the text panel")

    def open_about(self):
        self.click(self.find(None, self.texts("RuvarUrovUrorurud", "About Quendaric"), root=self.main_frame()))
        return self.find("dialog", self.texts("AboutApp", "About "), timeout=15)

    def step_about(self):
        self.open_about()
        self.settle()
        self.shot("about")
        if "help" not in self.args.steps:
            about = self.search(self.app, "dialog", self.texts("AboutApp", "About "))
            if about is not None:
                self.click(self.find("push button", self.texts("AboutApp", "Close"), root=about))
                self.settle(0.3)

    def step_help(self):
        t = self.texts
        about = self.search(self.app, "dialog", t("AboutApp", "About ")) or self.open_about()
        self.settle(0.5)
        button = self.search(about, "push button", t("AboutApp", "Help"))
        if button is None:
            # The About box offers Help only while a machine is connected.
            self.skipped.append("help: the About box shows no Help button (no machine connected)")
            log("skipped:", self.skipped[-1])
        else:
            self.click(button)
            helpwindow = self.find(None, t("rapidhelpwindow", "Quendaric Help"))
            self.settle()
            self.shot("help")
            self.click(self.find("push button", t("rapidhelpwindow", "Close"), root=helpwindow))
            self.settle(0.3)
        about = self.search(self.app, "dialog", t("AboutApp", "About "))
        if about is not None:
            self.click(self.find("push button", t("AboutApp", "Close"), root=about))
            self.settle(0.3)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True, timeout=60)

    def tool_button(self, name):
        """The main window's tool button of that name (menus are not searched)."""
        frame = self.main_frame()
        for bar in self.all_of(frame, "tool bar"):
            button = self.search(bar, None, name)
            if button is not None:
                return button
        raise RuntimeError("no tool button \"%s\"" % name)

    def answer_box(self, button_text, timeout=10):
        """Clicks the named button of the first box that shows one; False when none came."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for role in ("alert", "dialog"):
                for box in self.all_of(self.app, role):
                    button = self.search(box, "push button", button_text)
                    if button is not None:
                        self.click(button)
                        self.settle(0.5)
                        return True
            time.sleep(0.3)
        return False

    def step_connect(self):
        # Over TCP to the emulator run.sh started; a first-use machine gets its setup.
        self.click(self.tool_button("Connect Device"))
        self.settle(4)
        self.shot("connect")
        self.dismiss_boxes()

    def step_sync(self):
        t = self.texts
        self.click(self.tool_button("Sync"))
        self.settle(1)
        # An untitled design is named first.
        self.shot("sync-name")
        self.type_text("TourDesign")
        self.answer_box(t("rapidinputdialog", "Ok"))
        self.settle(3)
        self.shot("sync")
        self.dismiss_boxes()

    def step_mark(self):
        self.click(self.tool_button(self.texts("RuvarUrovUrorurud", "Mark Design")))
        self.settle(1.5)
        self.shot("mark")
        self.settle(6)
        self.shot("marked")
        self.dismiss_boxes()

    def step_settings(self):
        self.click(self.tool_button("Machine Properties"))
        self.settle(3)
        self.shot("settings")
        t = self.texts
        advanced = None
        dialog = None
        for box in self.all_of(self.app, "dialog"):
            advanced = self.search(box, "push button", t("machprop", "Show the Advanced Settings"))
            if advanced is not None:
                dialog = box
                break
        if advanced is not None:
            # The button lies further down the page: the wheel turned over
            # the labels' column scrolls it into sight, as a user would.
            dx, dy, dw, dh = self.extents(dialog)
            for _ in range(40):
                bx, by, bw, bh = self.extents(advanced)
                if bh > 0 and dy <= by and by + bh <= dy + dh * 0.85:
                    break
                subprocess.run(["xdotool", "mousemove", "--sync", str(int(dx + dw * 0.08)), str(int(dy + dh * 0.4)),
                                "click", "--repeat", "3", "5"], env=self.env, check=True, timeout=30)
                time.sleep(0.2)
        if advanced is None:
            # Only geometry fails the tour; what was not reached is reported.
            self.skipped.append("settings: no button to show the advanced settings")
            log("skipped:", self.skipped[-1])
        else:
            self.click(advanced)
            self.settle(1)
            self.type_text(ADVANCED_PASSWORD)
            if not self.answer_box(t("rapidinputdialog", "Ok")):
                self.skipped.append("settings: no password box for the advanced settings")
                log("skipped:", self.skipped[-1])
            self.settle(1)
            # The advanced frame opens below the button: scrolled into sight.
            dx, dy, dw, dh = self.extents(dialog)
            subprocess.run(["xdotool", "mousemove", "--sync", str(int(dx + dw * 0.08)), str(int(dy + dh * 0.4)),
                            "click", "--repeat", "4", "5"], env=self.env, check=True, timeout=30)
            self.settle(0.5)
            self.shot("settings-advanced")
            self.audit(dialog, "machine properties (advanced)")
        close = None
        for box in self.all_of(self.app, "dialog"):
            close = self.search(box, "push button", self.texts("showmachprop", "Close"))
            if close is not None:
                break
        if close is not None:
            self.click(close)
            self.settle(2)
        self.dismiss_boxes()

    def step_design_manager(self):
        self.click(self.tool_button(self.texts("RuvarUrovUrorurud", "Design Functions")))
        self.settle(2)
        self.shot("design-manager")
        if self.args.audit:
            for box in self.all_of(self.app, "dialog"):
                if self.search(box, "push button", self.texts("Dialog", "Close")) is not None:
                    self.audit(box, "design manager")
        self.answer_box(self.texts("Dialog", "Close"), timeout=3)

    def step_reconnect(self):
        # Off, a new empty design, and on again: the machine gives back the
        # design it holds on connecting ("Read Design on conn." is on unless
        # turned off), and the canvas shows it in place of the empty one.
        t = self.texts
        self.click(self.tool_button("Connect Device"))
        self.settle(2)
        self.dismiss_boxes()
        self.click(self.tool_button(t("RuvarUrovUrorurud", "Design Functions")))
        self.settle(2)
        self.click(self.find("push button", t("Dialog", "New \nDesign")))
        self.settle(2)
        self.shot("new-design")
        self.click(self.tool_button("Connect Device"))
        self.settle(5)
        self.shot("reconnect")
        self.dismiss_boxes()

    def emulator_log(self):
        path = os.path.join(self.env["XDG_DATA_HOME"], "brivolte-demo", "machine-emulator.log")
        with open(path, errors="replace") as f:
            return f.read().splitlines()

    def step_quit(self):
        # Quit from the tool bar, confirmed: a connected machine is switched
        # off (the emulator prints CMD 87) and the program ends.
        switch_offs = sum(1 for line in self.emulator_log() if line.startswith("CMD 87"))
        self.click(self.tool_button("Quit"))
        self.settle(1)
        self.shot("quit")
        if not self.answer_box(self.texts("DesignFileSession", "Yes")):
            self.failures.append("quit: no box to confirm with Yes")
            return
        ended = False
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and not ended:
            try:
                os.kill(self.program_pid, 0)
                time.sleep(0.3)
            except ProcessLookupError:
                ended = True
        if not ended:
            self.failures.append("quit: the program did not end")
        time.sleep(1)
        if sum(1 for line in self.emulator_log() if line.startswith("CMD 87")) <= switch_offs:
            self.failures.append("quit: the machine was not switched off (no CMD 87)")
        log("quit: program ended %s, emulator log ends with %s" % (ended, self.emulator_log()[-3:]))

    def step_failed_connection(self):
        t = self.texts
        # The machine goes away: its emulator is ended, so nothing answers.
        if self.emulator_pid:
            self.processes.end_pid(self.emulator_pid, "the machine emulator")
            self.emulator_pid = None
        # The tool bar's Connect button carries the untranslated action text.
        self.click(self.tool_button("Connect Device"))
        # The attempts take a few seconds; a message box may say so.
        deadline = time.monotonic() + 10
        box = None
        while time.monotonic() < deadline and box is None:
            boxes = self.all_of(self.app, "alert") or [d for d in self.all_of(self.app, "dialog")]
            box = boxes[0] if boxes else None
            time.sleep(0.5)
        self.settle()
        self.shot("failed-connection")
        if box is None:
            log("no message box after the connection attempt")
        self.dismiss_boxes()

    def run(self):
        os.makedirs(self.args.out, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="brivolte-tour-") as root:
            try:
                self.start_display()
                self.prepare_data(root)
                self.start_program()
                for step in self.args.steps:
                    log("step", step)
                    getattr(self, "step_" + step.replace("-", "_"))()
            finally:
                self.processes.end_all()
        report = {"size": self.args.size, "language": self.args.language, "screen": [self.width, self.height],
                  "screenshots": self.shots, "skipped": self.skipped, "failures": self.failures}
        with open(os.path.join(self.args.out, "tour.json"), "w") as f:
            json.dump(report, f, indent=1)
        log("%d screenshot(s), %d failure(s)" % (len(self.shots), len(self.failures)))
        return 1 if self.failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size", type=int, default=4, choices=range(1, 8))
    parser.add_argument("--language", default="en")
    parser.add_argument("--out", default=os.path.join(TOP, "build", "tour"))
    parser.add_argument("--program", default=os.path.join(TOP, "build", "brivolte"))
    parser.add_argument("--emulator",
                        default=os.path.join(TOP, "build", "tools", "machine-emulator", "brivolte-machine-emulator"))
    parser.add_argument("--steps", default=",".join(STEPS))
    parser.add_argument("--audit", action="store_true",
                        help="walk the main window, the settings (advanced) and the design manager as a screen "
                             "reader does; an unnamed control or a combo box named by its value fails the tour")
    parser.add_argument("--launcher", default=os.path.join(TOP, "tools", "demo", "launch.sh"),
                        help="what starts the program and the emulator (run.sh for a new user's walk-through)")
    parser.add_argument("--launch-timeout", type=float, default=30,
                        help="seconds to wait for the program (longer when the launcher builds it first)")
    args = parser.parse_args()
    args.steps = [s for s in args.steps.split(",") if s]
    for step in args.steps:
        if step not in STEPS + MACHINE_STEPS + OPTIONAL_STEPS:
            parser.error("no step %s (steps: %s)" % (step, ", ".join(STEPS + MACHINE_STEPS)))
    args.out = os.path.abspath(args.out)
    # Services the session bus starts double-fork; as a subreaper the tour
    # gets them back and can end them by id.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    tour = Tour(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        return tour.run()
    except (TourError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
        log("could not run:", error)
        return 2


def program_preload():
    """The libraries preloaded for the tour, handed on to the program only."""
    preload = os.environ.get("BRIVOLTE_TOUR_PRELOAD")
    return {"LD_PRELOAD": preload} if preload else {}


def without_fake_clock():
    """A run at another date (tools/dates) preloads libfaketime, whose
    absolute sleeps fail in this interpreter: the tour starts again without
    it and hands it to the program and the emulator alone."""
    preload = os.environ.get("LD_PRELOAD", "")
    if "faketime" not in preload:
        return
    env = dict(os.environ, BRIVOLTE_TOUR_PRELOAD=preload)
    del env["LD_PRELOAD"]
    os.execve(sys.executable, [sys.executable] + sys.argv, env)


if __name__ == "__main__":
    without_fake_clock()
    sys.exit(main())
