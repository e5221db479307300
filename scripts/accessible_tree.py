#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the windows of a running program as a screen reader does (AT-SPI), for the
desktop check scripts. Commands:

  files                 the names the open file chooser lists, "*" before a selected one
  centre ROLE NAME      the screen point at the middle of a control, as "x y"
  geometry ROLE NAME    where a control is on the screen, as "WIDTHxHEIGHT+X+Y"
  rows NAME             the rows of the list called NAME
  controls WINDOW       "role: name" of every control in the window's client area, in reading order
  focused WINDOW        "role: name" of everything in the window that reports the focus
  texts WINDOW          "role: name: description" of every control in the window's client area
  open-menu             the entries of the viewer's menu on screen
  focus-events SECONDS  "role: name" of each object that gains the focus in the next SECONDS
  description-events SECONDS
                        "role: name: description" of each object whose description changes
                        in the next SECONDS
  notification-events SECONDS
                        the name of each notification that appears in the next SECONDS

Each but focus-events waits up to ten seconds for what it reads to appear, and fails when
it does not.
"""
import sys
import threading
import time

import pyatspi


def nodes(root):
    yield root
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


# The viewer's own windows, apart from the dialogs that GTK draws in the same process.
VIEWER = "VorlaneFunctionViewer"


def find(role, name=None, application_name=None):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application_name not in (None, application.name):
            continue
        for node in nodes(application):
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
    return None


def read_now(read):
    try:
        found = read()
    except Exception:  # the tree changes while it is read
        return None
    # Rows are named a moment after they appear.
    return found if found and all(item.strip("*") for item in found) else None


# What is read once it has stayed the same for half a second: folders are read and
# lists filled in the background.
def waiting_for(read):
    deadline = time.monotonic() + 10
    before = None
    while time.monotonic() < deadline:
        found = read_now(read)
        if found and found == before:
            return found
        before = found
        time.sleep(0.5)
    sys.exit(f"{sys.argv[1:]}: nothing found, last read {before}")


def listed_files():
    table = find("table", "Files").queryTable()
    names = []
    for row in range(table.nRows):
        # The name column's cell holds an icon cell and a text cell.
        parts = list(nodes(table.getAccessibleAt(row, 0)))
        name = next((part.name for part in parts if part.name), "")
        selected = any(pyatspi.STATE_SELECTED in part.getState().getStates() for part in parts)
        names.append(("*" if selected else "") + name)
    return names


def extents(role, name):
    return find(role, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def centre(role, name):
    box = extents(role, name)
    return [f"{box.x + box.width // 2} {box.y + box.height // 2}"]


def geometry(role, name):
    box = extents(role, name)
    return [f"{box.width}x{box.height}+{box.x}+{box.y}"]


def rows(name):
    return [child.name for child in nodes(find("list", name, VIEWER)) if child.getRoleName() == "list item"]


def controls(window):
    frame = find("frame", window, VIEWER)
    client = next(child for child in frame if child.getRoleName() == "filler")
    return [f"{child.getRoleName()}: {child.name}" for child in client]


def texts(window):
    frame = find("frame", window, VIEWER)
    client = next(child for child in frame if child.getRoleName() == "filler")
    return [f"{child.getRoleName()}: {child.name}: {child.description}" for child in client]


def open_menu():
    showing = [node for application in pyatspi.Registry.getDesktop(0)
               if application is not None and application.name == VIEWER
               for node in nodes(application)
               if node.getRoleName() == "popup menu" and pyatspi.STATE_SHOWING in node.getState().getStates()]
    return [entry.name for menu in showing for entry in menu if entry.getRoleName() == "menu item"]


def focused(window):
    frame = find("frame", window, VIEWER)
    return [f"{node.getRoleName()}: {node.name}" for node in nodes(frame)
            if pyatspi.STATE_FOCUSED in node.getState().getStates()]


def events(seconds, kind, heard_of):
    heard = []

    def note(event):
        said = heard_of(event)
        if said:
            heard.append(said)

    pyatspi.Registry.registerEventListener(note, kind)
    threading.Timer(float(seconds), pyatspi.Registry.stop).start()
    pyatspi.Registry.start()
    return heard


def focus_events(seconds):
    return events(seconds, "object:state-changed:focused",
                  lambda event: event.detail1 and f"{event.source.getRoleName()}: {event.source.name}")


def description_events(seconds):
    return events(seconds, "object:property-change:accessible-description",
                  lambda event: f"{event.source.getRoleName()}: {event.source.name}: {event.source.description}")


COMMANDS = {"files": listed_files, "centre": centre, "geometry": geometry, "rows": rows, "controls": controls,
            "texts": texts, "open-menu": open_menu, "focused": focused}
def notification_events(seconds):
    return events(seconds, "object:state-changed:showing",
                  lambda event: event.detail1 and event.source.getRoleName() == "notification" and event.source.name)


LISTENERS = {"focus-events": focus_events, "description-events": description_events,
             "notification-events": notification_events}

if __name__ == "__main__":
    if sys.argv[1] in LISTENERS:
        print("\n".join(LISTENERS[sys.argv[1]](sys.argv[2])))
    else:
        command = COMMANDS[sys.argv[1]]
        print("\n".join(waiting_for(lambda: command(*sys.argv[2:]))))
