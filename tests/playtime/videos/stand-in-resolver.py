#!/usr/bin/env python3
"""Answers like the stream resolver: the JSON of one video, whose streams point at STAND_IN_STREAM.

It insists on the arguments that the app must give, and acts on the id: "slowslowslo" never answers,
"failfailfai" fails, "noaacnoaacn" has no 720-line stream with AAC sound, "plainhttpxx" offers an http address.
"""
import json
import os
import sys
import time

args = sys.argv[1:]
if "--ignore-config" not in args or "--no-update" not in args or "--" not in args or args[-2] != "--":
    sys.exit("stand-in resolver: wrong arguments " + repr(args))
video = args[-1]
with open(os.environ.get("STAND_IN_CALLS", os.devnull), "a") as calls:
    calls.write(" ".join(args) + "\n")

stream = os.environ.get("STAND_IN_STREAM", "https://example.org/video.mp4")
if video == "slowslowslo":
    time.sleep(3600)
if video == "failfailfai":
    sys.exit("ERROR: video unavailable")
if video == "plainhttpxx":
    stream = "http://example.org/video.mp4"


def form(number, height, acodec, vcodec="avc1.64001F", url=None):
    return {"format_id": str(number), "height": height, "acodec": acodec, "vcodec": vcodec, "ext": "mp4",
            "url": url or "%s?form=%d" % (stream, number), "protocol": "https"}


formats = [form(140, None, "mp4a.40.2", vcodec="none"), form(18, 360, "mp4a.40.2"),
           form(136, 720, "none"), form(247, 720, "opus", vcodec="vp9")]
if video != "noaacnoaacn":
    formats += [form(22, 720, "mp4a.40.2", url=stream)]
formats += [form(37, 1080, "mp4a.40.2")]
print(json.dumps({"id": video, "title": "A video", "formats": formats, "url": formats[-1]["url"]}))
