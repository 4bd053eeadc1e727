#!/usr/bin/python3
"""Writes the accessibility events of the desktop's bus that a screen reader
follows, one JSON object a line, into FILE, until it is killed.

    a11y_events.py FILE
"""
import json
import sys
import time

import pyatspi

EVENTS = ["object:state-changed:focused", "object:property-change:accessible-name",
          "object:property-change:accessible-description", "object:property-change:accessible-value",
          "object:value-changed", "object:text-changed"]


def main(path):
    out = open(path, "a", buffering=1)

    def record(event):
        try:
            data = event.any_data
            out.write(json.dumps({"time": time.monotonic(), "type": event.type, "detail1": event.detail1,
                                  "role": event.source.getRoleName(), "name": event.source.name,
                                  "data": data if isinstance(data, (str, int, float)) else None}) + "\n")
        except Exception:  # an object that went while it was read
            pass

    pyatspi.Registry.registerEventListener(record, *EVENTS)
    out.write(json.dumps({"time": time.monotonic(), "type": "ready"}) + "\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main(sys.argv[1])
