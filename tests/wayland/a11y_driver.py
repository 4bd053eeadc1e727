#!/usr/bin/python3
"""Drives the exercise through the desktop's accessibility bus, as a screen
reader or a switch user would: finds its menu items, fields and buttons by
role and name and uses their actions. Needs no keyboard or pointer, so it
works on any window system.

    a11y_driver.py open-all     log in and open every simulation
    a11y_driver.py press ROLE NAME
"""
import collections
import os
import subprocess
import sys
import time

import pyatspi

APP = "helioflux"

# One simulation of the exercise: its key, its window's title and its item of
# the Simulation menu as the bus names it (without the '&' of its key).
Simulation = collections.namedtuple("Simulation", "key title item")


def simulations():
    """Every simulation, in the order of the Simulation menu, from the file
    that the build writes from the exercise's list (HELIOFLUX_SIMULATIONS:
    key, title, item and submenu, tab-separated, a line each)."""
    path = os.environ.get("HELIOFLUX_SIMULATIONS")
    if not path:
        sys.exit("a11y_driver: HELIOFLUX_SIMULATIONS names no list of the simulations")
    with open(path, encoding="utf-8") as lines:
        rows = [line.rstrip("\n").split("\t") for line in lines if line.strip()]
    return [Simulation(key, title, item.replace("&", "")) for key, title, item, _submenu in rows]


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == APP:
            return child
    return None


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(role, name, timeout=20):
    """The enabled object of this role and name, waited for."""
    end = time.time() + timeout
    while time.time() < end:
        app = application()
        if app is not None:
            for accessible in walk(app):
                try:
                    if accessible.getRoleName() == role and accessible.name == name and \
                            accessible.getState().contains(pyatspi.STATE_ENABLED):
                        return accessible
                except Exception:  # an object that went while it was read
                    pass
        time.sleep(0.2)
    sys.exit(f"a11y_driver: no enabled {role} '{name}'")


def press(role, name):
    """Presses without waiting for the answer: an action that opens a modal
    dialog answers only when the dialog closes."""
    find(role, name)
    subprocess.Popen([sys.executable, __file__, "press", role, name],
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)


def open_all():
    press("menu item", "Log In...")
    dialog = find("dialog", "Student Accounting")
    fields = [a for a in walk(dialog) if a.getRoleName() == "text"]
    if not fields:
        sys.exit("a11y_driver: the login dialog has no text field")
    fields[0].queryEditableText().setTextContents("Ada Lovelace")
    press("push button", "OK")
    press("push button", "Yes")
    for simulation in simulations():
        press("menu item", simulation.item)
        time.sleep(0.5)


if __name__ == "__main__":
    if sys.argv[1:] == ["open-all"]:
        open_all()
    elif len(sys.argv) == 4 and sys.argv[1] == "press":
        try:
            find(sys.argv[2], sys.argv[3]).queryAction().doAction(0)
        except Exception:  # the reply to an action that opened a modal dialog
            pass
    else:
        sys.exit(__doc__)
