#!/usr/bin/env bash
# A Firebird server on 127.0.0.1:3050 for the remote-mode test suites,
# started without systemd and without the init script (whose stop ends
# every guardian on the machine by name).
#
#   firebird-test-server.sh start     start it unless it runs (waits up to 15 s)
#   firebird-test-server.sh stop      stop the server this script started,
#                                     once every run that started it is done
#   firebird-test-server.sh stop --force   stop it now
#   firebird-test-server.sh status    say whether it runs
#   firebird-test-server.sh password  print the SYSDBA password
#
# Several test runs may share the server: each start counts one user, each
# stop one less, and the server ends with the last stop.
#
# Installs nothing: scripts/setup.sh installs firebird3.0-server.
# Needs root (uses sudo otherwise).
set -euo pipefail

SERVER_BIN=/usr/sbin/firebird
SERVER_USER=firebird
PASSWORD_FILE=/etc/firebird/3.0/SYSDBA.password
PID_FILE=/run/tremola-firebird-test.pid
USERS_FILE=/run/tremola-firebird-test.users
LOCK_FILE=/run/tremola-firebird-test.lock
LOG_FILE=/var/log/firebird/firebird3.0.log
HOST=127.0.0.1
PORT=3050
# Test databases live here; the server creates their files as user firebird.
DB_FOLDER=/tmp/tremola-test-fb
START_TIMEOUT_TENTHS=150
STOP_TIMEOUT_TENTHS=100

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi

die() {
  echo "firebird-test-server: $*" >&2
  exit 1
}

listening() {
  (exec 3<>"/dev/tcp/$HOST/$PORT") 2>/dev/null
}

alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Prints the pid of the server this script started, when it still runs.
our_pid() {
  local pid
  [ -r "$PID_FILE" ] || return 1
  pid=$(cat "$PID_FILE")
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  alive "$pid" || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = firebird ] || return 1
  echo "$pid"
}

users() {
  local n
  n=$(cat "$USERS_FILE" 2>/dev/null || true)
  [[ "$n" =~ ^[0-9]+$ ]] && echo "$n" || echo 0
}

start() {
  local pid i
  if our_pid >/dev/null; then
    echo $(($(users) + 1)) >"$USERS_FILE"
  else
    echo 1 >"$USERS_FILE"
  fi
  if pid=$(our_pid); then
    for ((i = 0; i < START_TIMEOUT_TENTHS; i++)); do
      listening && { echo "Firebird test server runs (pid $pid)"; return 0; }
      sleep 0.1
    done
    die "the server (pid $pid) runs but does not answer on $HOST:$PORT"
  fi
  rm -f "$PID_FILE"
  if listening; then
    echo "A Firebird server already answers on $HOST:$PORT; using it"
    return 0
  fi
  [ -x "$SERVER_BIN" ] || die "$SERVER_BIN is missing (package firebird3.0-server)"
  id "$SERVER_USER" >/dev/null 2>&1 || die "user $SERVER_USER is missing (package firebird3.0-server)"

  install -d -o "$SERVER_USER" -g "$SERVER_USER" -m 0770 /run/firebird3.0 /tmp/firebird
  install -d -m 1777 "$DB_FOLDER"

  # No -p: Debian's configuration binds to localhost only, -p would bind to
  # every address. setsid and setpriv both exec, so $! is the server's pid.
  # The server must not inherit the lock of this script (fd 9).
  setsid setpriv --reuid="$SERVER_USER" --regid="$SERVER_USER" --init-groups \
    "$SERVER_BIN" </dev/null >/dev/null 2>&1 9>&- &
  pid=$!
  echo "$pid" >"$PID_FILE"

  for ((i = 0; i < START_TIMEOUT_TENTHS; i++)); do
    if listening; then
      echo "Firebird test server started (pid $pid) on $HOST:$PORT"
      return 0
    fi
    if ! alive "$pid"; then
      rm -f "$PID_FILE" "$USERS_FILE"
      tail -n 20 "$LOG_FILE" >&2 2>/dev/null || true
      die "the server ended at once (log: $LOG_FILE)"
    fi
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null || true
  rm -f "$PID_FILE" "$USERS_FILE"
  die "the server did not answer on $HOST:$PORT within $((START_TIMEOUT_TENTHS / 10)) s"
}

stop() {
  local pid i left
  if ! pid=$(our_pid); then
    rm -f "$PID_FILE" "$USERS_FILE"
    echo "Firebird test server is not running"
    return 0
  fi
  left=$(($(users) - 1))
  if [ "${1:-}" != --force ] && [ "$left" -gt 0 ]; then
    echo "$left" >"$USERS_FILE"
    echo "Firebird test server left running for $left other run(s)"
    return 0
  fi
  rm -f "$USERS_FILE"
  kill -TERM "$pid"
  for ((i = 0; i < STOP_TIMEOUT_TENTHS; i++)); do
    if ! alive "$pid"; then
      rm -f "$PID_FILE"
      echo "Firebird test server stopped"
      return 0
    fi
    sleep 0.1
  done
  echo "firebird-test-server: pid $pid did not end within $((STOP_TIMEOUT_TENTHS / 10)) s, killing it" >&2
  kill -KILL "$pid" 2>/dev/null || true
  rm -f "$PID_FILE"
}

status() {
  local pid
  if pid=$(our_pid); then
    echo "running (pid $pid, $(users) run(s) using it)"
  elif listening; then
    echo "another Firebird server answers on $HOST:$PORT"
  else
    echo "not running"
    return 3
  fi
}

password() {
  [ -r "$PASSWORD_FILE" ] || die "$PASSWORD_FILE is missing (package firebird3.0-server)"
  # The file is shell syntax: ISC_USER=..., ISC_PASSWORD="..."
  local value
  value=$(set +u; . "$PASSWORD_FILE" >/dev/null 2>&1; printf '%s' "${ISC_PASSWORD:-}")
  [ -n "$value" ] || die "no ISC_PASSWORD in $PASSWORD_FILE"
  printf '%s\n' "$value"
}

# One command at a time.
exec 9>"$LOCK_FILE"
flock 9

case "${1:-}" in
  start) start ;;
  stop) stop "${2:-}" ;;
  status) status ;;
  password) password ;;
  *)
    echo "usage: $0 start|stop|status|password" >&2
    exit 2
    ;;
esac
