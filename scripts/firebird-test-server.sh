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
#   firebird-test-server.sh --port 3051 start|stop|status|kill|restart
#
# A second server on another port, for tests that kill the server: its own
# pid, users and lock files, its own configuration folder (a copy of the
# system's with RemoteServicePort), its own lock folder (FIREBIRD_LOCK) and
# its own security database with the same SYSDBA password (two servers
# cannot share one: each locks it for itself). Its databases live in
# /tmp/tremola-test-fb-PORT.
#   kill      SIGKILL the server (pid file and users stay, as after a crash)
#   restart   start it again when it does not run
# kill and restart act only on such a second server, never on the shared
# one of port 3050.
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
SHARED_PORT=3050
# Set for a second server: its configuration, lock folder and security database.
INSTANCE_DIR=
FB_CONF_DIR=/etc/firebird/3.0
START_TIMEOUT_TENTHS=150
STOP_TIMEOUT_TENTHS=100

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi

die() {
  echo "firebird-test-server: $*" >&2
  exit 1
}

if [ "${1:-}" = --port ]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] && [ "$2" -gt 1024 ] && [ "$2" -lt 65536 ] || die "--port needs a port number above 1024"
  if [ "$2" -ne "$SHARED_PORT" ]; then
    PORT=$2
    PID_FILE=/run/tremola-firebird-test-$PORT.pid
    USERS_FILE=/run/tremola-firebird-test-$PORT.users
    LOCK_FILE=/run/tremola-firebird-test-$PORT.lock
    DB_FOLDER=/tmp/tremola-test-fb-$PORT
    INSTANCE_DIR=/run/tremola-firebird-$PORT
  fi
  shift 2
fi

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

# Runs a Firebird program as the server's user, with the second server's
# configuration and lock folder when there is one. Replaces the (sub)shell
# it runs in, so that $! of "run_server ... &" is the program's pid.
run_server() {
  local preload
  preload=$(icu_preload)
  if [ -n "$INSTANCE_DIR" ]; then
    exec setsid setpriv --reuid="$SERVER_USER" --regid="$SERVER_USER" --init-groups \
      env LD_PRELOAD="$preload" FIREBIRD="$INSTANCE_DIR/root" FIREBIRD_LOCK="$INSTANCE_DIR/lock" "$@"
  else
    exec setsid setpriv --reuid="$SERVER_USER" --regid="$SERVER_USER" --init-groups \
      env LD_PRELOAD="$preload" "$@"
  fi
}

# The system's ICU libraries (their sonames), loaded with the server so that
# they stay resident: without it the server crashes inside ICU when a text
# comparison follows a few idle minutes after a database was created (see
# packaging/server/firebird-icu-resident.conf). TREMOLA_FB_ICU_RESIDENT=0
# leaves them out, for the crash recipe of the load program.
icu_preload() {
  [ "${TREMOLA_FB_ICU_RESIDENT:-1}" != 0 ] || return 0
  local lib found=()
  for lib in icuuc icui18n; do
    found+=("$(find /usr/lib /lib -maxdepth 2 -name "lib$lib.so.[0-9]*" ! -name "lib$lib.so.*.*" -print -quit 2>/dev/null)")
  done
  [ -n "${found[0]}" ] && [ -n "${found[1]}" ] && echo "${found[*]}"
  return 0
}

# The second server's folder: the engine's root folder with links to the
# system's files but its own firebird.conf, a lock folder, and a security
# database holding SYSDBA with the system server's password.
prepare_instance() {
  local root="$INSTANCE_DIR/root" lib f
  lib=/usr/lib/x86_64-linux-gnu/firebird/3.0
  [ -d "$lib" ] || lib=$(dirname "$(find /usr/lib -path '*/firebird/3.0/firebird.msg' -print -quit)")
  [ -f "$lib/firebird.msg" ] || die "the engine's folder (firebird.msg) was not found"
  install -d -o "$SERVER_USER" -g "$SERVER_USER" -m 0770 "$INSTANCE_DIR" "$INSTANCE_DIR/lock"
  rm -rf "$root"
  install -d -o "$SERVER_USER" -g "$SERVER_USER" -m 0750 "$root"
  for f in "$lib"/*; do
    [ "$(basename "$f")" = firebird.conf ] || ln -s "$f" "$root/"
  done
  {
    cat "$FB_CONF_DIR/firebird.conf"
    echo "RemoteServicePort = $PORT"
    echo "SecurityDatabase = $INSTANCE_DIR/security3.fdb"
  } >"$root/firebird.conf"
  chown "$SERVER_USER:$SERVER_USER" "$root/firebird.conf"
  [ -f "$INSTANCE_DIR/security3.fdb" ] && return 0
  # The embedded engine creates it and adds SYSDBA (its own configuration
  # names it as the security database).
  local sql
  sql=$(printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" \
    "$INSTANCE_DIR/security3.fdb" "$(password | sed "s/'/''/g")")
  (cd / && printf '%s' "$sql" | run_server isql-fb -q -user SYSDBA 9>&-) >/dev/null ||
    { rm -f "$INSTANCE_DIR/security3.fdb"; die "could not make the security database of port $PORT"; }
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
  [ -z "$INSTANCE_DIR" ] || prepare_instance

  # No -p: Debian's configuration binds to localhost only, -p would bind to
  # every address. setsid and setpriv both exec, so $! is the server's pid.
  # The server must not inherit the lock of this script (fd 9).
  run_server "$SERVER_BIN" </dev/null >/dev/null 2>&1 9>&- &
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

# SIGKILL, as a crash would end it: the pid and users files stay.
kill_server() {
  local pid i
  [ -n "$INSTANCE_DIR" ] || die "kill acts only on a second server (--port), never on port $SHARED_PORT"
  pid=$(our_pid) || die "no server of this script runs on port $PORT"
  kill -KILL "$pid"
  for ((i = 0; i < STOP_TIMEOUT_TENTHS; i++)); do
    alive "$pid" || { echo "Firebird test server on port $PORT killed (pid $pid)"; return 0; }
    sleep 0.1
  done
  die "pid $pid still runs after SIGKILL"
}

# Starts the killed server again, keeping its users.
restart_server() {
  local n
  [ -n "$INSTANCE_DIR" ] || die "restart acts only on a second server (--port), never on port $SHARED_PORT"
  if our_pid >/dev/null; then
    echo "Firebird test server on port $PORT runs"
    return 0
  fi
  n=$(users)
  start
  [ "$n" -gt 0 ] && echo "$n" >"$USERS_FILE"
  return 0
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
  kill) kill_server ;;
  restart) restart_server ;;
  *)
    echo "usage: $0 [--port PORT] start|stop|status|password|kill|restart" >&2
    exit 2
    ;;
esac
