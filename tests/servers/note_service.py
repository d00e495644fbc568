"""The web note service's API over notes held in memory, for the tests of its client; served
by http_server.py (over TLS when it is given a certificate).

  POST /api/login                   body: Base64 of the form "email=E&password=P", read as a form
                                    ("+" a space, %XX a byte); answers the token when they are
                                    the account's, else 401
  GET  /api/index?auth=T&email=E    a JSON array of every note's "key", "modify" (GMT,
                                    "YYYY-MM-DD HH:MM:SS.ffffff") and "deleted"
  GET  /api/note?key=K&auth=T&email=E   the note's text
  POST /api/note?auth=T&email=E     body: Base64 of a text; a new note, answered by its key
  POST /api/note?key=K&auth=T&email=E   replaces the note's text
  GET  /api/delete?key=K&auth=T&email=E marks the note deleted
A request with a wrong token or e-mail is answered 401; every change takes the service's
clock as the note's modification time.

The test's own paths, not counted among the requests:
  POST /notes/reset?email=E&password=P&token=T&clock=S  forgets every note and request
  POST /notes/put?key=K&modify=S&deleted=true|false     body: the note's text
  POST /notes/fill?count=N&modify=S   notes "k0" to "k<N-1>", texts "note 0" ..., changed at S
  GET  /notes/store       one line per note: key, modify (seconds), deleted, Base64 text, by tabs
  GET  /notes/count       the number of requests to /api so far
  GET  /notes/log         one line per request: its method, its target, Base64 of its body
  POST /notes/clock?S     sets the clock (seconds since 1970); "real" follows the real one
  POST /notes/fail?path=P&mode=M&times=N   the next N (default: every) requests to P
                          ("any" for all) answer by M: "500" an error page, "nothing" no
                          byte, "big" 33 MB, "slow" nothing for a minute; mode "none" ends it
"""
import base64
import datetime
import threading
import time
import urllib.parse

_lock = threading.Lock()
_state = {}


def _reset(email="me+notes@example.org", password="p&ss=word", token="t+k/n=&?", clock=None):
    _state.clear()
    _state.update(email=email, password=password, token=token, clock=clock, notes={},
                  order=[], log=[], failures={}, made=0)


_reset()


def handles(target):
    path = target.split(b"?")[0]
    return path.startswith(b"/api/") or path.startswith(b"/notes/")


def _now():
    return _state["clock"] if _state["clock"] is not None else time.time()


def _gmt(seconds):
    moment = datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    return moment.strftime("%Y-%m-%d %H:%M:%S.%f")


def _json_text(text):
    out = '"'
    for c in text:
        if c in '"\\':
            out += "\\" + c
        elif ord(c) < 32:
            out += "\\u%04x" % ord(c)
        else:
            out += c
    return out + '"'


def _index():
    entries = []
    for key in _state["order"]:
        note = _state["notes"][key]
        entries.append('{"modify": %s, "key": %s, "deleted": %s}' % (
            _json_text(_gmt(note["modify"])), _json_text(key),
            "true" if note["deleted"] else "false"))
    return ("[" + ", ".join(entries) + "]").encode()


def _put(key, text, modify, deleted=False):
    if key not in _state["notes"]:
        _state["order"].append(key)
    _state["notes"][key] = {"text": text, "modify": modify, "deleted": deleted}


def _failure(path):
    for name in (path, "any"):
        failure = _state["failures"].get(name)
        if failure is None:
            continue
        mode, times = failure
        if times is not None:
            if times <= 1:
                del _state["failures"][name]
            else:
                _state["failures"][name] = (mode, times - 1)
        return mode
    return None


def _api(method, path, query, body):
    """The status and body of one request to the service."""
    if path == "/api/login":
        try:
            form = base64.b64decode(body, validate=True).decode("utf-8")
        except ValueError:
            return b"400 Bad Request", b"not Base64"
        # Read as a real service reads a form: "+" is a space, "&" and "=" separate.
        fields = urllib.parse.parse_qs(form, keep_blank_values=True)
        if (fields.get("email") == [_state["email"]] and
                fields.get("password") == [_state["password"]]):
            return b"200 OK", _state["token"].encode()
        return b"401 Unauthorized", b"wrong account"
    if query.get("auth") != _state["token"] or query.get("email") != _state["email"]:
        return b"401 Unauthorized", b"no such session"
    key = query.get("key")
    if path == "/api/index" and method == b"GET":
        return b"200 OK", _index()
    if path == "/api/note" and method == b"GET":
        if key not in _state["notes"]:
            return b"404 Not Found", b"no such note"
        return b"200 OK", _state["notes"][key]["text"]
    if path == "/api/note" and method == b"POST":
        try:
            text = base64.b64decode(body, validate=True)
        except ValueError:
            return b"400 Bad Request", b"not Base64"
        if key is None:
            _state["made"] += 1
            key = "made%d" % _state["made"]
        elif key not in _state["notes"]:
            return b"404 Not Found", b"no such note"
        _put(key, text, _now())
        return b"200 OK", key.encode()
    if path == "/api/delete" and method == b"GET":
        if key not in _state["notes"]:
            return b"404 Not Found", b"no such note"
        _state["notes"][key]["deleted"] = True
        _state["notes"][key]["modify"] = _now()
        return b"200 OK", key.encode()
    return b"404 Not Found", b"no such request"


def _control(path, query, body):
    if path == "/notes/reset":
        clock = query.get("clock")
        _reset(query.get("email", "me+notes@example.org"), query.get("password", "p&ss=word"),
               query.get("token", "t+k/n=&?"), float(clock) if clock else None)
        return b"ok"
    if path == "/notes/put":
        _put(query["key"], body, float(query.get("modify", _now())),
             query.get("deleted") == "true")
        return b"ok"
    if path == "/notes/fill":
        for i in range(int(query["count"])):
            _put("k%d" % i, b"note %d" % i, float(query["modify"]))
        return b"ok"
    if path == "/notes/store":
        lines = []
        for key in _state["order"]:
            note = _state["notes"][key]
            lines.append("%s\t%d\t%s\t%s" % (key, note["modify"],
                                             "true" if note["deleted"] else "false",
                                             base64.b64encode(note["text"]).decode()))
        return "\n".join(lines).encode()
    if path == "/notes/count":
        return str(len(_state["log"])).encode()
    if path == "/notes/log":
        return "\n".join(_state["log"]).encode()
    if path == "/notes/clock":
        given = next(iter(query), "real")
        _state["clock"] = None if given == "real" else float(given)
        return b"ok"
    if path == "/notes/fail":
        times = query.get("times")
        if query.get("mode") == "none":
            _state["failures"].pop(query.get("path"), None)
        else:
            _state["failures"][query.get("path")] = (query.get("mode"),
                                                     int(times) if times else None)
        return b"ok"
    return b"no such control"


def serve(conn, request, answer):
    """Answers one request; answer(conn, status, body) writes a whole answer."""
    head, _, body = request.partition(b"\r\n\r\n")
    parts = head.split(b"\r\n", 1)[0].split(b" ")
    method = parts[0]
    target = parts[1] if len(parts) > 1 else b"/"
    raw_path, _, raw_query = target.decode("latin-1").partition("?")
    # Names and values as the client encoded them; a bare word is a name without a value.
    query = {}
    for pair in raw_query.split("&") if raw_query else []:
        name, _, value = pair.partition("=")
        query[urllib.parse.unquote(name)] = urllib.parse.unquote(value)
    with _lock:
        if raw_path.startswith("/notes/"):
            reply = _control(raw_path, query, body)
            answer(conn, b"200 OK", reply)
            return
        _state["log"].append("%s %s %s" % (method.decode(), target.decode("latin-1"),
                                           base64.b64encode(body).decode()))
        failure = _failure(raw_path)
        if failure is None:
            status, reply = _api(method, raw_path, query, body)
    if failure == "500":
        answer(conn, b"500 Internal Server Error", b"<html>the service is down</html>")
    elif failure == "nothing":
        pass
    elif failure == "big":
        answer(conn, b"200 OK", b"x" * (33 * 1024 * 1024))
    elif failure == "slow":
        time.sleep(60)
    else:
        answer(conn, status, reply)
