# A stand-in for ZMemo or a mascot host for bench/clock.sh: listens on 127.0.0.1 (port 0: any free
# port, written to PORTFILE), notes the moment of every connection in LOG, and answers at once
# ("answer") or keeps the connection open without a word ("silent").
import socket
import sys
import time

port, mode, portfile, log = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", port))
server.listen(64)
with open(portfile, "w") as f:
    f.write(str(server.getsockname()[1]))
held = []
while True:
    connection, _ = server.accept()
    with open(log, "a") as f:
        f.write(f"{time.time():.3f}\n")
    if mode == "answer":
        connection.recv(65536)
        connection.sendall(b"SSTP/1.4 200 OK\r\nCharset: Shift_JIS\r\n\r\n")
        connection.close()
    else:
        held.append(connection)
