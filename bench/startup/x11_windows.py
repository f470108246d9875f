"""Finds shown top-level windows by caption over one X11 connection.

A few lines of the X11 protocol instead of xdotool: every xdotool run costs
25 to 30 ms here (a new process and its libraries), too coarse for timing a
start-up; a look over a connection held open costs about a millisecond.
Only what the look needs: the children of the root window, their map state
and their _NET_WM_NAME (UTF-8) or WM_NAME. Without a window manager, as
under bare Xvfb, top-level windows are the root's children.
"""

import socket
import struct

_GET_WINDOW_ATTRIBUTES = 3
_QUERY_TREE = 15
_INTERN_ATOM = 16
_GET_PROPERTY = 20
_WM_NAME = 39  # predefined atom
_VIEWABLE = 2
_NAME_WORDS = 256  # the longest caption read, in 4-byte units


def _pad(length):
    return (4 - length % 4) % 4


class X11Windows:
    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(f"/tmp/.X11-unix/X{number}")
        # Little-endian, protocol 11.0, no authorisation (Xvfb's local default).
        self._socket.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        status, _, _, _, words = struct.unpack("<BBHHH", self._read(8))
        setup = self._read(words * 4)
        if status != 1:
            raise ConnectionError("the X server refused the connection")
        vendor_length, = struct.unpack_from("<H", setup, 16)
        formats = setup[21]
        screens_at = 32 + vendor_length + _pad(vendor_length) + 8 * formats
        self._root, = struct.unpack_from("<I", setup, screens_at)
        self._net_wm_name = self._intern_atom(b"_NET_WM_NAME")

    def close(self):
        self._socket.close()

    def shown_with_caption(self, caption):
        """True when a mapped top-level window is captioned exactly `caption`."""
        wanted = caption.encode("utf-8")
        for window in self._children(self._root):
            reply = self._request(struct.pack("<BxHI", _GET_WINDOW_ATTRIBUTES, 2, window))
            if reply is None or reply[26] != _VIEWABLE:
                continue
            if wanted in (self._property(window, self._net_wm_name), self._property(window, _WM_NAME)):
                return True
        return False

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self._socket.recv(size - len(data))
            if not chunk:
                raise ConnectionError("the X server closed the connection")
            data += chunk
        return data

    def _request(self, request):
        """Sends one request and returns its reply, or None for an error
        (a window that went away between two requests)."""
        self._socket.sendall(request)
        head = self._read(32)
        if head[0] == 0:
            return None
        extra, = struct.unpack_from("<I", head, 4)
        return head + self._read(extra * 4)

    def _intern_atom(self, name):
        request = struct.pack("<BBHHxx", _INTERN_ATOM, 0, 2 + (len(name) + _pad(len(name))) // 4, len(name))
        reply = self._request(request + name + b"\0" * _pad(len(name)))
        return struct.unpack_from("<I", reply, 8)[0]

    def _children(self, window):
        reply = self._request(struct.pack("<BxHI", _QUERY_TREE, 2, window))
        if reply is None:
            return []
        count, = struct.unpack_from("<H", reply, 16)
        return struct.unpack_from(f"<{count}I", reply, 32)

    def _property(self, window, atom):
        reply = self._request(struct.pack("<BxHIIIII", _GET_PROPERTY, 6, window, atom, 0, 0, _NAME_WORDS))
        if reply is None:
            return None
        value_format = reply[1]
        units, = struct.unpack_from("<I", reply, 16)
        return reply[32:32 + units * value_format // 8]
