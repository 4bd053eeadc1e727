#!/usr/bin/python3
"""Checks the exercise as a screen reader sees it, through the desktop's
accessibility bus: the names and roles of every dialog's fields and buttons,
the menus of each window, the energy control, the panel values after runs
against the Ctrl+C text, the panes' descriptions, focus events on a Tab walk
of the login, the help viewer's text, Escape and Alt+F4. Keys go through the
X server (xdotool); the events come from a11y_events.py's file.

    a11y_check.py EVENTS_FILE PASSWORD [ORCA_DEBUG_FILE]
    a11y_check.py reminder REMINDER_FILE ORCA_DEBUG_FILE

With the debug file of a screen reader (Orca) running beside the program, it
also checks what was said on the Tab walk of the login and on F2 after the
flow's run.
"""
import json
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/wayland")
import a11y_driver as driver  # noqa: E402

MAIN = "TAVI Exercise - Helioflux"
FLOW = "Solar Energy Flow Simulation"
DIFFUSION = "Solar Photon Diffusion Simulation"

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(condition, timeout=20, step=0.2):
    end = time.time() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # an object that went while it was read
            value = None
        if value:
            return value
        if time.time() >= end:
            return None
        time.sleep(step)


def top_level(role, name, timeout=20):
    """The showing top-level object of the program with this role and name."""
    def found():
        app = driver.application()
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == role and child.name == name and \
                    child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None
    return wait_for(found, timeout)


def gone(role, name):
    return wait_for(lambda: top_level(role, name, timeout=0) is None, 10)


def children_of(accessible, roles):
    if accessible is None:
        return []
    return [(a.getRoleName(), a.name) for a in driver.walk(accessible) if a.getRoleName() in roles]


def find_in(accessible, role, name):
    for a in driver.walk(accessible):
        if a.getRoleName() == role and a.name == name:
            return a
    return None


def act(role, name, window=None):
    """Does the first action of the object with this role and name (in the
    top-level window with this title) from another process: an action that
    opens a modal dialog answers only when the dialog closes."""
    if window is None:
        driver.find(role, name)
        command = [driver.__file__, "press", role, name]
    else:
        command = [__file__, "press", window, role, name]
    subprocess.Popen([sys.executable, *command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def press_in(window, role, name):
    for role_of_window in ("frame", "dialog", "alert"):
        top = top_level(role_of_window, window, timeout=0)
        if top is not None:
            target = wait_for(lambda: find_in(top, role, name), 10)
            try:
                target.queryAction().doAction(0)
            except Exception:  # the reply to an action that opened a modal dialog
                pass
            return


def keys(title, *names, delay=150):
    """Keys pressed in the window with this title, brought to the front first,
    `delay` milliseconds apart."""
    wid = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                                          capture_output=True, text=True).stdout.split())
    if not wid:
        return check(False, "a window '%s' for the keys %s" % (title, names))
    subprocess.run(["xdotool", "windowactivate", "--sync", wid[-1]], capture_output=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)
    return True


class Events:
    def __init__(self, path):
        self.path = path

    def all(self):
        with open(self.path) as f:
            return [json.loads(line) for line in f if line.strip()]

    def since(self, start, type_prefix):
        return [e for e in self.all() if e["time"] >= start and e["type"].startswith(type_prefix)]


def menu_bar_items(frame):
    bars = [a for a in driver.walk(frame) if a.getRoleName() == "menu bar"]
    if not bars:
        return []
    bar = bars[0]
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def panel_texts(frame):
    """The panel's values as the bus names them (labels in the frame's canvas)."""
    return [a.name for a in driver.walk(frame) if a.getRoleName() == "label" and ": " in a.name]


def picture(frame):
    return next(a for a in driver.walk(frame) if a.getRoleName() == "image" and a.name == "Simulation picture")


def clipboard_counts():
    text = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                          capture_output=True, text=True).stdout
    rows = [line.split("\t") for line in text.splitlines()]
    return {row[0]: row[1] for row in rows if len(row) == 2}


def numbers_of(texts):
    return {t.split(": ", 1)[0].rstrip(":"): t.split(": ", 1)[1] for t in texts}


def stable_panel(frame):
    """The panel's texts once they have stayed the same for 1.5 seconds."""
    last, since = None, time.time()
    end = time.time() + 60
    while time.time() < end:
        now = panel_texts(frame)
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= 1.5:
            return now
        time.sleep(0.25)
    return last


# --- The login, the supervisor's dialogs, the focus on a Tab walk ----------

def check_dialogs(events, password, spoken):
    main = top_level("frame", MAIN)
    check(main is not None, "the main window is a frame named by its title")
    check(menu_bar_items(main) == ["Log In...", "Simulation", "Quit", "Help"],
          "the main window's menu bar holds Log In, Simulation, Quit and Help: %s" % menu_bar_items(main))
    title = next((a for a in driver.walk(main) if a.getRoleName() == "image"), None)
    check(title is not None and title.name == "Title picture" and title.description.startswith("Helioflux title picture"),
          "the title picture is an image with its description")

    act("menu item", "Log In...")
    login = top_level("dialog", "Student Accounting")
    check(login is not None and login.getState().contains(pyatspi.STATE_MODAL), "the login is a modal dialog")
    expected = [("text", "Student # %d:" % i) for i in range(1, 5)] + \
               [("text", "Laboratory Table Number:"), ("push button", "OK")]
    check(children_of(login, ("text", "push button")) == expected,
          "the login's fields and button are named by their labels: %s" % children_of(login, ("text", "push button")))
    first = find_in(login, "text", "Student # 1:")
    check(first is not None and wait_for(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), 5),
          "the login opens with the focus on its first field")

    start = time.monotonic()
    # As slowly as a listener goes: a key cuts short what is still being said.
    keys("Student Accounting", "Tab", "Tab", "Tab", "Tab", "Tab", delay=800)
    expected = ["Student # 2:", "Student # 3:", "Student # 4:", "Laboratory Table Number:", "OK"]

    def focused():
        names = [e["name"] for e in events.since(start, "object:state-changed:focused") if e["detail1"] == 1]
        return names if len(names) >= len(expected) else None
    walk = wait_for(focused, 10) or []
    check(walk == expected, "Tab walks the login with a focus event for each field and the button: %s" % walk)
    if spoken:
        heard = wait_for(lambda: all(name in spoken.text() for name in expected[:-1]) and spoken.text(), 10) or \
            spoken.text()
        check(all(re.search(re.escape(name) + r"\s*text", heard) for name in expected[:-1]),
              "the screen reader says each field of the login with its label: %s" % heard[-400:])

    first.queryEditableText().setTextContents("Supervisor")
    act("push button", "OK", "Student Accounting")
    box = top_level("alert", "Login Complete")
    check(box is not None and find_in(box, "label", "Have You Finished Logging In?") is not None,
          "a message box is an alert with its text")
    check(box is not None and not unnamed(box, ("image", "icon")),
          "a message box's icon has a name: %s" % ([(a.getRoleName(), a.name) for a in driver.walk(box)] if box else None))
    act("push button", "Yes", "Login Complete")

    dialog = top_level("dialog", "Password Required!")
    check(dialog is not None and dialog.getState().contains(pyatspi.STATE_MODAL),
          "the password is asked in a modal dialog")
    fields = children_of(dialog, ("text", "password text", "push button"))
    check(fields == [("password text", "Enter Password:"), ("push button", "Ok"), ("push button", "Cancel")],
          "the password dialog's field and buttons are named: %s" % fields)
    field = find_in(dialog, "password text", "Enter Password:")
    check(wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 5),
          "the password dialog opens with the focus on its field")
    start = time.monotonic()
    keys("Password Required!", *[c if c.isalnum() else hex(ord(c)) for c in password])
    typed = wait_for(lambda: [e for e in events.since(start, "object:text-changed") if e["role"] == "password text"]
                     if len(events.since(start, "object:text-changed")) >= len(password) else None, 10) or []
    check(len(typed) >= len(password) and all(set(e["data"] or "") <= {"*"} for e in typed),
          "what is typed into the password field reaches the bus as stars only: %s" % [e["data"] for e in typed])
    field.queryEditableText().setTextContents(password)
    act("push button", "Ok", "Password Required!")

    options = top_level("dialog", "Startup Parameters/Options")
    labels = ["Directory Path", "256-Color Logo", "16-Color Logo", "256-Color Title", "16-Color Title",
              "Start Help File", "User Help File", "Reminder File", "Interaction Sim Help", "Flow Sim Help",
              "Diffusion Sim Help", "Emission Sim Help", "Continuum Sim Help", "Expmnt. Sim Help", "Lab Table #"]
    expected = [("text", label) for label in labels] + [("password text", "Password"), ("push button", "Ok"),
                                                        ("push button", "Cancel")]
    found = children_of(options, ("text", "password text", "push button")) if options else []
    check(found == expected, "the options dialog's 16 fields and its buttons are named by their labels: %s" % found)
    check(options is not None and wait_for(lambda: find_in(options, "text", "Directory Path").getState()
                                           .contains(pyatspi.STATE_FOCUSED), 5),
          "the options dialog opens with the focus on its first field")
    act("push button", "Cancel", "Startup Parameters/Options")
    gone("dialog", "Startup Parameters/Options")


# --- The simulation windows -------------------------------------------------

# The menu bars of the simulation windows, by key; a window not named here
# must end its menu bar with Quit and Help, as every one does.
MENUS = {
    "interaction": ["View", "Photon Type", "Quit", "Help"],
    "flow": ["Parameters", "Quit", "Help"],
    "diffusion": ["Parameters", "Quit", "Help"],
    "emission": ["Parameters", "Quit", "Help"],
    "continuum": ["Parameters", "Quit", "Help"],
    "experiment": ["Parameters", "Quit", "Help"],
}


def check_windows():
    for simulation in driver.simulations():
        title = simulation.title
        act("menu item", simulation.item)
        frame = top_level("frame", title)
        if not check(frame is not None, "'%s' is a frame named by its title" % title):
            continue
        found = menu_bar_items(frame)
        menus = MENUS.get(simulation.key)
        check(found == menus if menus else found[-2:] == ["Quit", "Help"],
              "'%s' has the menus %s: %s" % (title, menus or "... Quit, Help", found))
        pane = picture(frame)
        check(pane.getState().contains(pyatspi.STATE_FOCUSABLE) and len(pane.description) > 20,
              "'%s' has a focusable picture with a description: %s" % (title, pane.description))
        check(len(panel_texts(frame)) >= 3, "'%s' shows its panel values as texts: %s" % (title, panel_texts(frame)))


def check_energy(events, spoken=None):
    act("menu item", "Change Photon Energy...")
    dialog = top_level("dialog", "Set Photon Energy")
    if not check(dialog is not None, "the energy dialog opens"):
        return
    found = children_of(dialog, ("slider", "scroll bar", "push button"))
    check(found == [("slider", "Electron Volts"), ("push button", "Ok"), ("push button", "Cancel")],
          "the energy control is a slider and it and the buttons are named: %s" % found)
    bar = find_in(dialog, "slider", "Electron Volts")
    check(wait_for(lambda: bar.getState().contains(pyatspi.STATE_FOCUSED), 5),
          "the energy dialog opens with the focus on the energy control")

    def readouts():
        return [a.name for a in driver.walk(dialog) if a.getRoleName() == "label" and re.fullmatch(r"[\d.]+", a.name)]
    ev, nm = readouts()
    check(bar.description == "%s eV, %s nm" % (ev, nm) and abs(bar.queryValue().currentValue - float(ev)) < 1e-6,
          "the energy control's value is in eV and its words say eV and nm: %s, %s" % (
              bar.queryValue().currentValue, bar.description))
    start = time.monotonic()
    before = len(spoken.text()) if spoken else 0
    keys("Set Photon Energy", "Right", delay=1000)
    first = readouts()
    keys("Set Photon Energy", "Right", delay=1000)

    # Qt 6.4 tells a value change as a change of the property accessible-value.
    def moves():
        changes = [e for e in events.since(start, "object:property-change:accessible-value") +
                   events.since(start, "object:value-changed") if e["name"] == "Electron Volts"]
        return changes if len(changes) >= 2 else None
    changes = wait_for(moves, 5) or []
    ev, nm = readouts()
    check(len(changes) >= 2 and abs(bar.queryValue().currentValue - float(ev)) < 1e-6,
          "each move of the energy control sends a value-changed event, the value in eV: %d events, %s" % (
              len(changes), bar.queryValue().currentValue))
    check(bar.description == "%s eV, %s nm" % (ev, nm), "the words follow the energy: %s" % bar.description)
    if spoken:
        moves = ["%s eV, %s nm" % tuple(first), "%s eV, %s nm" % (ev, nm)]
        heard = wait_for(lambda: all(m in spoken.text()[before:] for m in moves) and spoken.text()[before:], 5) or \
            spoken.text()[before:]
        check(all(m in heard for m in moves), "each move is heard in eV and nm %s: %s" % (moves, heard))
    keys("Set Photon Energy", "Escape")
    gone("dialog", "Set Photon Energy")


def check_run(events, title, run, stop, spoken=None):
    """A run stopped after a few seconds: events at most about once a second
    while it ran, one at the Stop, the panel equal to the Ctrl+C text, and the
    description holding the panel's numbers. The flow and the diffusion stop
    at once (no photon flies on after Stop), and their random draws are
    compared with the batch tool's for a seed in the window tests; here the
    panel is compared with the program's own copied text of the same moment."""
    frame = top_level("frame", title)
    start = time.monotonic()
    act("push button", run, title)
    time.sleep(4.5)
    stopped = time.monotonic()
    act("push button", stop, title)
    panel = stable_panel(frame)
    changes = [e for e in events.since(start, "object:property-change:accessible-name") if e["time"] < stopped]
    per_label = {}
    for e in changes:
        per_label.setdefault(e["name"].split(": ")[0], []).append(e["time"])
    busiest = max(per_label.values(), key=len) if per_label else []
    gaps = [b - a for a, b in zip(busiest, busiest[1:])]
    check(len(busiest) >= 2 and min(gaps) >= 0.9,
          "'%s': while it runs a value's change events come at most about once a second: %s" % (
              title, [round(g, 2) for g in gaps]))
    after_stop = events.since(stopped, "object:property-change:accessible-name")
    check(any(e["name"] in panel for e in after_stop), "'%s': an event comes at the Stop" % title)

    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="", text=True)
    keys(title, "ctrl+c")
    copied = wait_for(clipboard_counts, 10) or {}
    shown = numbers_of(panel_texts(frame))
    same = {k: v for k, v in shown.items() if k in copied}
    check(len(same) >= 3 and all(copied[k] == v for k, v in same.items()),
          "'%s': the panel's accessible values are the Ctrl+C text: %s / %s" % (title, shown, copied))
    description = picture(frame).description
    numbers = [v for v in shown.values() if re.fullmatch(r"\d+", v)]
    check(all(re.search(r"\b%s\b" % n, description) for n in numbers),
          "'%s': the description holds the panel's numbers %s: %s" % (title, numbers, description))
    if spoken:
        before = len(spoken.text())
        keys(title, "F2")
        heard = wait_for(lambda: description.split(". ")[-1] in " ".join(spoken.text()[before:].split()) and
                         spoken.text()[before:], 10) or spoken.text()[before:]
        check(description.split(". ")[-1] in " ".join(heard.split()),
              "'%s': F2 has the screen reader say the description with the counts: %s" % (title, heard))


def check_help_and_closing():
    act("menu item", "Help", FLOW)
    viewer = top_level("frame", "Help for Simulation")
    if check(viewer is not None, "Help opens a viewer, a frame"):
        text = next((a for a in driver.walk(viewer) if a.getRoleName() == "text"), None)
        content = text.queryText().getText(0, -1) if text else ""
        check("F2" in content and "Ctrl+C" in content, "the help text is read through the text interface")
        keys("Help for Simulation", "Escape")
        check(gone("frame", "Help for Simulation"), "Escape closes the help viewer")

    keys(FLOW, "alt+F4")
    box = top_level("alert", "** Quit Simulation? **")
    check(box is not None and find_in(box, "label", "Finished With Flow Simulation?") is not None,
          "Alt+F4 asks as Quit does")
    act("push button", "No", "** Quit Simulation? **")
    time.sleep(1)
    check(top_level("frame", FLOW, timeout=2) is not None, "No leaves the window open")
    keys(FLOW, "alt+F4")
    top_level("alert", "** Quit Simulation? **")
    act("push button", "Yes", "** Quit Simulation? **")
    check(gone("frame", FLOW), "Yes closes it")


# --- What Orca says of runs, away from the focus ----------------------------

def heard_since(spoken, start):
    return spoken.text()[start:]


def counts_in(line):
    """{"Photons Sent": "15", ...} from "Photons Sent 15, Detected 3"."""
    pairs = [part.rsplit(" ", 1) for part in line.rstrip(".").split(", ")]
    return {p[0]: p[1] for p in pairs if len(p) == 2}


def buttons_of(frame):
    names = [a.name for a in driver.walk(frame) if a.getRoleName() == "push button"]
    return ("Run Simulation", "Stop Simulation") if "Run Simulation" in names else ("Run", "Stop")


def check_spoken_run(spoken, title, stop_after=None):
    """A run as a blind student hears it: a fresh description a moment in,
    the counts on F3 while it runs, and the counts once at Stop (or at the
    run's end when `stop_after` is None), equal to what Ctrl+C copies."""
    frame = top_level("frame", title)
    if not check(frame is not None, "'%s' is open for a run" % title):
        return
    run, stop = buttons_of(frame)
    start = len(spoken.text())
    act("push button", run, title)
    heard = wait_for(lambda: "Running. " in heard_since(spoken, start) and heard_since(spoken, start), 8) or ""
    check(re.search(r"^Running\. .*\d", heard, re.M) and "has not started" not in heard,
          "'%s': a moment into a run the screen reader says what the picture shows now: %s" % (title, heard[-300:]))
    if stop_after is not None:
        before = len(spoken.text())
        keys(title, "F3")
        heard = wait_for(lambda: re.search(r"^[^.\n]+ \d[\d.]*\.$", heard_since(spoken, before), re.M) and
                         heard_since(spoken, before), 5) or heard_since(spoken, before)
        check(re.search(r"^[^.\n]+ \d[\d.]*\.$", heard, re.M),
              "'%s': F3 has the counts said while the run goes on: %s" % (title, heard))
        time.sleep(stop_after)
        act("push button", stop, title)
    stopped = re.compile(r"^Stopped\. (.*)$", re.M)
    said = wait_for(lambda: stopped.search(heard_since(spoken, start)) and heard_since(spoken, start), 60) or \
        heard_since(spoken, start)
    time.sleep(2)  # anything said twice would come by now
    said = heard_since(spoken, start)
    lines = stopped.findall(said)
    check(len(lines) == 1, "'%s': the counts are said once at %s: %s" % (
        title, "the Stop" if stop_after is not None else "the run's end", lines))
    if not lines:
        return
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="", text=True)
    keys(title, "ctrl+c")
    copied = wait_for(clipboard_counts, 10) or {}
    heard = counts_in(lines[0])
    # A photon still in flight at Stop is counted before the counts are said.
    same = {k: v for k, v in heard.items() if copied.get(k) == v}
    check(len(heard) >= 2 and same == heard,
          "'%s': the counts said are those Ctrl+C copies: %s / %s" % (title, heard, copied))


def check_spoken_runs(spoken, titles):
    for title in titles:
        # The diffusion's pulse of 5 layers ends by itself within seconds.
        check_spoken_run(spoken, title, None if title == DIFFUSION else 3)


def check_graph_walk(spoken):
    """The escape graph after the diffusion's pulse: Tab reaches it as a list
    of the intervals, Down and Up say each interval with its ticks and escapes
    as Ctrl+C copies them, the yellow line's interval says so, and F2 says
    where the curve peaks."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="", text=True)
    keys(DIFFUSION, "ctrl+c")
    text = wait_for(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                                           capture_output=True, text=True).stdout, 10) or ""
    length = int(re.search(r"^Ticks per Interval\t(\d+)$", text, re.M).group(1)) if "Ticks per" in text else 0
    escapes = [int(e) for _, _, e in re.findall(r"^(\d+)\t(\d+)\t(\d+)$", text, re.M)]
    start = len(spoken.text())
    graph = find_in(top_level("frame", DIFFUSION), "list", "Escaping Photons, by interval of time")

    def focused():
        return graph is not None and graph.getState().contains(pyatspi.STATE_FOCUSED)
    for _ in range(6):
        if focused():
            break
        keys(DIFFUSION, "Tab")
        wait_for(focused, 1.5)
    said = re.compile(r"Escaping Photons, by interval of time\.?\s*List with \d+ items")
    heard = wait_for(lambda: said.search(heard_since(spoken, start)) and heard_since(spoken, start), 5) or \
        heard_since(spoken, start)
    check(focused() and said.search(heard), "Tab reaches the escape graph, said as a list of its intervals: %s" %
          heard[-300:])
    start = len(spoken.text())
    keys(DIFFUSION, "Home", "Down", "Down", delay=1000)
    keys(DIFFUSION, *["Down"] * 10, delay=300)
    time.sleep(1)
    heard = heard_since(spoken, start)

    def interval(i):
        n = escapes[i] if i < len(escapes) else -1
        return "interval %d, ticks %d to %d: %d photon%s" % (i, i * length, (i + 1) * length, n, "" if n == 1 else "s")
    check(escapes and all(interval(i) in heard for i in (1, 2)),
          "Down says each interval with its ticks and its escapes as copied: %s / %s" % (heard[:200], escapes[:3]))
    check(escapes and (interval(12) + ", at the yellow line T(n²)") in heard,
          "the yellow line's interval says so: %s" % heard[-200:])
    start = len(spoken.text())
    keys(DIFFUSION, "F2")
    peak = max(escapes) if escapes else -1
    shape = "The curve rises to a peak of %d in interval %d" % (peak, escapes.index(peak) if escapes else -1)
    heard = wait_for(lambda: shape in heard_since(spoken, start) and heard_since(spoken, start), 10) or \
        heard_since(spoken, start)
    check(shape in heard, "F2 says where the curve peaks: %s" % heard)


# --- Names and roles of what is neither field nor button --------------------

def unnamed(top, roles):
    return [a.getRoleName() for a in driver.walk(top) if a.getRoleName() in roles and not a.name]


def check_names_and_roles(spoken):
    """The Flow item of the main window's menu is said to be a submenu, the
    About box's icon has a name, and so have the help viewer's viewport,
    scroll bars and the fillers that hold them."""
    flow = wait_for(lambda: next((a for a in driver.walk(driver.application())
                                  if a.name == "Flow" and a.getRoleName() == "menu item"), None), 10)
    check(flow is not None and flow.description == "submenu",
          "the Flow item says that it opens a submenu: %s" % (flow.description if flow else None))
    if spoken:
        start = len(spoken.text())
        keys(MAIN, "alt+s", "Down", delay=1000)
        said = re.compile(r"^Flow\b.{0,20}\nsubmenu\.", re.S | re.M)
        heard = wait_for(lambda: said.search(heard_since(spoken, start)) and heard_since(spoken, start), 5) or \
            heard_since(spoken, start)
        check(said.search(heard) and "Simulation.\nsubmenu" not in heard, "Orca says Flow is a submenu: %s" % heard)
        keys(MAIN, "Escape", "Escape")
    act("menu item", "About This Exercise...")
    about = wait_for(lambda: next((a for a in driver.walk(driver.application()) if a.getRoleName() == "dialog" and
                                   a.getState().contains(pyatspi.STATE_SHOWING)), None), 10)
    if check(about is not None, "the About box opens"):
        check(not unnamed(about, ("image", "icon")), "the About box's icon has a name: %s" % unnamed(about, ("image",)))
        keys(about.name, "Escape")
    act("menu item", "Help", FLOW)
    viewer = top_level("frame", "Help for Simulation")
    if check(viewer is not None, "Help opens a viewer"):
        parts = [(a.getRoleName(), a.name) for a in driver.walk(viewer) if a.getRoleName() in ("scroll bar", "filler")]
        check(parts and all(name for _, name in parts),
              "the help viewer's scroll bars and fillers are named: %s" % parts)
        keys("Help for Simulation", "Escape")
        gone("frame", "Help for Simulation")


# --- A translated program ---------------------------------------------------

def check_reminder(reminder_path, spoken):
    """The program started in German: its Quit asks with the German reminder,
    which the screen reader reads out as the box opens."""
    first = open(reminder_path, encoding="utf-8").read().strip().splitlines()[0].strip()
    main = top_level("frame", "TAVI-Versuch - Helioflux", timeout=30)
    if not check(main is not None, "the German main window is a frame with its German title"):
        return
    start = len(spoken.text())
    act("menu item", "Beenden")
    box = top_level("alert", "** Versuch abgeschlossen? **")
    heard = wait_for(lambda: first in spoken.text()[start:] and spoken.text()[start:], 10) or spoken.text()[start:]
    check(box is not None and first in heard,
          "the German reminder is heard as its box opens (%r): %s" % (first, heard[-400:]))
    if box is not None:
        act("push button", "Abbrechen", "** Versuch abgeschlossen? **")
        gone("alert", "** Versuch abgeschlossen? **")


class Spoken:
    """What the screen reader said: the SPEECH OUTPUT lines of Orca's debug
    file, which keep all it sent to speech, also what a later key cut short
    before it reached the speech file. A text of several lines (a reminder)
    spans as many lines of the file."""
    OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{[^\n]*\})?$", re.S | re.M)

    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, errors="replace") as f:
            return "\n".join(m.group(1) for m in self.OUTPUT.finditer(f.read())) + "\n"


def main(events_path, password, spoken_path=None):
    events = Events(events_path)
    spoken = Spoken(spoken_path) if spoken_path else None
    check_dialogs(events, password, spoken)
    check_windows()
    check_energy(events, spoken)
    check_run(events, FLOW, "Run Simulation", "Stop Simulation", spoken)
    # A disc of 5 layers, whose photons begin to escape within the run.
    act("menu item", "# of Layers...", DIFFUSION)
    if check(top_level("dialog", "Set # of Layers") is not None, "the layers are asked in a dialog"):
        keys("Set # of Layers", "ctrl+a", "5", "Return")
        gone("dialog", "Set # of Layers")
    check_run(events, DIFFUSION, "Run Simulation", "Stop Simulation")
    if spoken:
        check_spoken_runs(spoken, [simulation.title for simulation in driver.simulations()])
        check_graph_walk(spoken)
    check_names_and_roles(spoken)
    check_help_and_closing()
    if failures:
        sys.exit("%d checks failed" % len(failures))


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "press":
        press_in(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "reminder":
        check_reminder(sys.argv[2], Spoken(sys.argv[3]))
        sys.exit("%d checks failed" % len(failures) if failures else 0)
    elif len(sys.argv) in (3, 4):
        main(*sys.argv[1:])
    else:
        sys.exit(__doc__)
