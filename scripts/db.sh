#!/usr/bin/env bash
# A private MariaDB server on 127.0.0.1.
#   db.sh start DIR PORT   data in DIR/data; creates the schema "farsight" and
#                          the account "marlow" on first start. The account may
#                          use that schema and its import scratch schema
#                          "farsight_import" only. An import loads its file as
#                          "marlow_import" (same password), which may work on
#                          the tables of the scratch schema and nothing else.
#                          Every start makes missing accounts and rights again,
#                          and sets the import account's password back to the
#                          program's. "marlow" may call one procedure,
#                          orvel_accounts.reset_import_account(), which does
#                          that and nothing else: an import calls it first, so
#                          no loaded file can keep the next import out.
#                          The server reads and writes no files for anybody
#                          (secure_file_priv points at /dev/null, where no file
#                          can be; no table lives outside its data folder) and
#                          listens on 127.0.0.1 only, as the invoking user (root
#                          only when started by root).
#                          DIR/extra.cnf, when present, adds settings of the
#                          server's (as "[mysqld]" lines).
#   db.sh stop DIR
#   db.sh status DIR       exit 0 while the server answers
# The account's password travels on standard input only, never on a command line.
set -euo pipefail

ACCOUNT=marlow
IMPORT_ACCOUNT=${ACCOUNT}_import
PASSWORD=739204
SCHEMA=farsight
ACCOUNTS=orvel_accounts
# What loading a dump takes: no triggers, views, routines or events.
IMPORT_RIGHTS="SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX, LOCK TABLES"

usage() { echo "usage: $0 start DIR PORT | stop DIR | status DIR" >&2; exit 2; }

find_tool() {
  local t
  for t in "$@"; do
    if command -v "$t" >/dev/null 2>&1; then command -v "$t"; return 0; fi
    for d in /usr/sbin /usr/bin /usr/local/sbin; do
      if [ -x "$d/$t" ]; then echo "$d/$t"; return 0; fi
    done
  done
  return 1
}

server_pid() {
  local dir=$1
  [ -f "$dir/mariadbd.pid" ] || return 1
  local pid
  pid=$(cat "$dir/mariadbd.pid" 2>/dev/null) || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  # a stopped server can linger as a zombie for a moment
  if grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; then return 1; fi
  echo "$pid"
}

client() {
  local dir=$1; shift
  "$MARIADB" --no-defaults --socket="$dir/mariadbd.sock" -uroot "$@"
}

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || usage

MARIADBD=$(find_tool mariadbd mysqld) || { echo "mariadbd not found: run scripts/deps.sh" >&2; exit 1; }
MARIADB=$(find_tool mariadb mysql) || { echo "mariadb client not found: run scripts/deps.sh" >&2; exit 1; }
INSTALL_DB=$(find_tool mariadb-install-db mysql_install_db) || { echo "mariadb-install-db not found" >&2; exit 1; }

case "$cmd" in
start)
  port=${3:-}
  [[ "$port" =~ ^[0-9]+$ ]] || usage
  mkdir -p "$dir/tmp"
  dir=$(cd "$dir" && pwd)
  if pid=$(server_pid "$dir"); then
    echo "already running (pid $pid)"; exit 0
  fi
  userargs=()
  if [ "$(id -u)" -eq 0 ]; then userargs=(--user=root); fi
  cat > "$dir/my.cnf" <<CNF
[mysqld]
datadir=$dir/data
socket=$dir/mariadbd.sock
pid-file=$dir/mariadbd.pid
log-error=$dir/mariadbd.err
# Its own temporary files: servers that share /tmp trip over each other's.
tmpdir=$dir/tmp
port=$port
bind-address=127.0.0.1
secure-file-priv=/dev/null
symbolic-links=0
character-set-server=utf8mb4
collation-server=utf8mb4_unicode_ci
skip-name-resolve
innodb_buffer_pool_size=256M
innodb_log_file_size=64M
innodb_flush_log_at_trx_commit=2
CNF
  if [ -f "$dir/extra.cnf" ]; then echo "!include $dir/extra.cnf" >>"$dir/my.cnf"; fi
  fresh=0
  if [ ! -d "$dir/data/mysql" ]; then
    fresh=1
    # --force: no look-up of the machine's name, which a server that knows
    # its clients by address alone (skip-name-resolve) never needs, and which
    # fails on a machine whose name is in no hosts file.
    if ! "$INSTALL_DB" --defaults-file="$dir/my.cnf" "${userargs[@]}" --force \
        --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1; then
      echo "creating the database files in $dir/data failed; the output of $INSTALL_DB ($dir/install.log):" >&2
      cat "$dir/install.log" >&2
      exit 1
    fi
  fi
  setsid "$MARIADBD" --defaults-file="$dir/my.cnf" "${userargs[@]}" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    if client "$dir" -e 'SELECT 1' >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  if ! client "$dir" -e 'SELECT 1' >/dev/null 2>&1; then
    echo "the database server did not start; its log:" >&2
    tail -n 20 "$dir/mariadbd.err" >&2 || true
    exit 1
  fi
  # Idempotent: also repairs an account or schema that went missing.
  client "$dir" <<SQL
CREATE DATABASE IF NOT EXISTS \`$SCHEMA\` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER IF NOT EXISTS '$ACCOUNT'@'127.0.0.1' IDENTIFIED BY '$PASSWORD';
CREATE USER IF NOT EXISTS '$ACCOUNT'@'localhost' IDENTIFIED BY '$PASSWORD';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$ACCOUNT'@'127.0.0.1';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$ACCOUNT'@'localhost';
GRANT ALL PRIVILEGES ON \`$SCHEMA\`.* TO '$ACCOUNT'@'127.0.0.1';
GRANT ALL PRIVILEGES ON \`$SCHEMA\`.* TO '$ACCOUNT'@'localhost';
GRANT ALL PRIVILEGES ON \`${SCHEMA}\\_import\`.* TO '$ACCOUNT'@'127.0.0.1';
GRANT ALL PRIVILEGES ON \`${SCHEMA}\\_import\`.* TO '$ACCOUNT'@'localhost';
CREATE USER IF NOT EXISTS '$IMPORT_ACCOUNT'@'127.0.0.1' IDENTIFIED BY '$PASSWORD';
CREATE USER IF NOT EXISTS '$IMPORT_ACCOUNT'@'localhost' IDENTIFIED BY '$PASSWORD';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$IMPORT_ACCOUNT'@'127.0.0.1';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$IMPORT_ACCOUNT'@'localhost';
GRANT $IMPORT_RIGHTS ON \`${SCHEMA}\\_import\`.* TO '$IMPORT_ACCOUNT'@'127.0.0.1';
GRANT $IMPORT_RIGHTS ON \`${SCHEMA}\\_import\`.* TO '$IMPORT_ACCOUNT'@'localhost';
ALTER USER IF EXISTS '$IMPORT_ACCOUNT'@'127.0.0.1' IDENTIFIED BY '$PASSWORD', '$IMPORT_ACCOUNT'@'localhost' IDENTIFIED BY '$PASSWORD';
CREATE DATABASE IF NOT EXISTS \`$ACCOUNTS\`;
CREATE OR REPLACE PROCEDURE \`$ACCOUNTS\`.\`reset_import_account\`() SQL SECURITY DEFINER
  ALTER USER IF EXISTS '$IMPORT_ACCOUNT'@'127.0.0.1' IDENTIFIED BY '$PASSWORD', '$IMPORT_ACCOUNT'@'localhost' IDENTIFIED BY '$PASSWORD';
GRANT EXECUTE ON PROCEDURE \`$ACCOUNTS\`.\`reset_import_account\` TO '$ACCOUNT'@'127.0.0.1';
GRANT EXECUTE ON PROCEDURE \`$ACCOUNTS\`.\`reset_import_account\` TO '$ACCOUNT'@'localhost';
FLUSH PRIVILEGES;
SQL
  [ $fresh -eq 1 ] && echo "created schema $SCHEMA and account $ACCOUNT"
  echo "listening on 127.0.0.1:$port"
  ;;
stop)
  [ -d "$dir" ] || exit 0
  if ! pid=$(server_pid "$dir"); then exit 0; fi
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 300); do
    server_pid "$dir" >/dev/null || exit 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  ;;
status)
  server_pid "$dir" >/dev/null && client "$dir" -e 'SELECT 1' >/dev/null 2>&1
  ;;
*) usage ;;
esac
