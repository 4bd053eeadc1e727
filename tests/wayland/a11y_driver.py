#!/usr/bin/python3
"""Drives the exercise through the desktop's accessibility bus, as a screen
reader or a switch user would: finds its menu items, fields and buttons by
role and name and uses their actions. Needs no keyboard or pointer, so it
works on any window system.

    a11y_driver.py open-all     log in and open the six simulations
    a11y_driver.py press ROLE NAME
"""
import subprocess
import sys
import time

import pyatspi

APP = "helioflux"
SIMULATIONS = ["Interaction", "1 Photon", "Diffusion", "Emission", "Continuum", "EXperiment"]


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
    for item in SIMULATIONS:
        press("menu item", item)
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
