#include "databaseservice.h"

#include "portcheck.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char kSchema[] = "farsight";
const char kAccount[] = "marlow";
// An import loads its file with this account (same password): it may work
// on the tables of the scratch schema and nothing else, so no triggers,
// views, routines or events either.
const char kImportAccount[] = "marlow_import";
const char kImportRights[] = "SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX, LOCK TABLES";
const char kPassword[] = "739204";
// The program's account may call this one procedure, which sets the import
// account's password back to the program's and does nothing else; an
// import calls it first, so that no file it loaded can keep the next out.
const char kAccountsSchema[] = "orvel_accounts";
const char kResetImportAccount[] = "reset_import_account";
// A server that is still starting may never act on SIGTERM; one that serves
// gets time to write its tables out.
const int kStartingStopWaitMs = 5000;
const int kStopWaitMs = 50000;
// Written once the schema and the accounts exist with the rights below; a
// folder prepared by an older version (whose account could do anything, that
// had no import account, or no way to set its password back) has only an
// old mark and is prepared again.
const char kPreparedMark[] = "prepared-import-reset";

const char* const kServerNames[] = {"mariadbd", "mysqld", nullptr};
const char* const kClientNames[] = {"mariadb", "mysql", nullptr};
const char* const kInstallNames[] = {"mariadb-install-db", "mysql_install_db", nullptr};

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGCHLD);
    return set;
}

void say(const std::string& text)
{
    std::fprintf(stderr, "zkmysqld: %s\n", text.c_str());
    std::fflush(stderr);
}

// Runs a program; its standard input is the text given, its output goes to
// outputFd (ours, the service log, when -1). Returns its exit code, or -1.
int runTool(const std::vector<std::string>& args, const std::string& input, int outputFd = -1)
{
    std::vector<char*> argv;
    std::vector<std::string> store = args;
    for (auto& a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return -1;
    }
    if (child == 0) {
        ::dup2(pipeFds[0], 0);
        if (outputFd >= 0)
            ::dup2(outputFd, 2);
        ::dup2(2, 1);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[0]);
    // A tool that ends early must not kill us with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    size_t done = 0;
    while (done < input.size()) {
        const ssize_t n = ::write(pipeFds[1], input.data() + done, input.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

long fileSize(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// What a tool's log says went wrong, from byte offset on, in one line: its
// error lines, or else its first lines.
std::string gist(const std::string& path, long offset = 0)
{
    std::ifstream in(path);
    in.seekg(offset);
    std::vector<std::string> errors;
    std::vector<std::string> first;
    std::string line;
    while (std::getline(in, line)) {
        const auto mark = line.find("[ERROR] ");
        if (mark != std::string::npos)
            errors.push_back(line.substr(mark + 8));
        else if (first.size() < 2 && line.find_first_not_of(" \t") != std::string::npos)
            first.push_back(line);
    }
    const std::vector<std::string>& lines = errors.empty() ? first : errors;
    std::string text;
    for (size_t i = 0; i < lines.size() && i < 3; ++i)
        text += (i ? " " : "") + lines[i];
    return text;
}

} // namespace

DatabaseService::DatabaseService(const std::string& folder, int port)
    : m_folder(folder)
    , m_port(port)
{
    const passwd* pw = ::getpwuid(::geteuid());
    m_user = pw ? pw->pw_name : "root";
}

std::string DatabaseService::findTool(const char* const* names)
{
    std::vector<std::string> dirs;
    if (const char* path = std::getenv("PATH")) {
        std::string p = path;
        size_t start = 0;
        while (start <= p.size()) {
            const size_t end = p.find(':', start);
            dirs.push_back(p.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    // The server lives in sbin, which a user's PATH often lacks.
    for (const char* d : {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"})
        dirs.emplace_back(d);
    for (const char* const* n = names; *n; ++n) {
        for (const std::string& d : dirs) {
            if (d.empty())
                continue;
            const std::string candidate = d + "/" + *n;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return {};
}

bool DatabaseService::toolsPresent()
{
    return !findTool(kServerNames).empty() && !findTool(kClientNames).empty()
        && !findTool(kInstallNames).empty();
}

bool DatabaseService::writeConfig()
{
    const std::string socket = m_folder + "/mariadbd.sock";
    if (socket.size() >= sizeof(sockaddr_un::sun_path)) {
        say("the state folder's path is too long for the server's socket: " + socket);
        return false;
    }
    std::ofstream cnf(m_folder + "/my.cnf", std::ios::trunc);
    cnf << "[mysqld]\n"
        << "datadir=" << m_folder << "/data\n"
        << "socket=" << socket << "\n"
        << "pid-file=" << m_folder << "/mariadbd.pid\n"
        << "log-error=" << m_folder << "/mariadbd.err\n"
        // Its own temporary files: servers that share /tmp trip over each other's.
        << "tmpdir=" << m_folder << "/tmp\n"
        << "port=" << m_port << "\n"
        << "bind-address=127.0.0.1\n"
        // No file can lie below /dev/null: the server reads and writes no
        // files for any account (no LOAD_FILE, no SELECT ... INTO DUMPFILE).
        << "secure-file-priv=/dev/null\n"
        // Nor does any table keep its files elsewhere (DATA DIRECTORY).
        << "symbolic-links=0\n"
        << "character-set-server=utf8mb4\n"
        << "collation-server=utf8mb4_unicode_ci\n"
        << "skip-name-resolve\n"
        << "innodb_buffer_pool_size=256M\n"
        << "innodb_log_file_size=64M\n"
        << "innodb_flush_log_at_trx_commit=2\n";
    cnf.close();
    if (!cnf)
        say("cannot write the server's settings " + m_folder + "/my.cnf");
    return static_cast<bool>(cnf);
}

bool DatabaseService::prepareData()
{
    if (exists(m_folder + "/data/mysql"))
        return true;
    // --force: no look-up of the machine's name, which a server that knows
    // its clients by address alone (skip-name-resolve) never needs, and
    // which fails on a machine whose name is in no hosts file.
    const std::string tool = findTool(kInstallNames);
    std::vector<std::string> args = {tool, "--defaults-file=" + m_folder + "/my.cnf", "--force",
                                     "--auth-root-authentication-method=socket", "--skip-test-db"};
    if (::geteuid() == 0)
        args.push_back("--user=root");
    else
        args.push_back("--auth-root-socket-user=" + m_user);
    say("creating the database files in " + m_folder + "/data");
    const std::string logPath = m_folder + "/install.log";
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int rc = runTool(args, {}, log);
    if (log >= 0)
        ::close(log);
    if (rc != 0) {
        const std::string why = gist(logPath);
        say("creating the database files in " + m_folder + "/data failed: " + tool
            + (rc < 0 ? std::string(" could not be run") : " ended with the code " + std::to_string(rc))
            + (why.empty() ? std::string() : ": " + why) + " (all of its output: " + logPath + ")");
        return false;
    }
    return true;
}

pid_t DatabaseService::startServer(bool networking)
{
    std::vector<std::string> store = {findTool(kServerNames), "--defaults-file=" + m_folder + "/my.cnf"};
    if (::geteuid() == 0)
        store.push_back("--user=root");
    if (!networking)
        store.push_back("--skip-networking");
    std::vector<char*> argv;
    for (auto& a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    m_errorLogStart = fileSize(m_folder + "/mariadbd.err");
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        // Goes down with us, even when we are killed outright. Not by
        // SIGTERM: the server can hang for good on one that comes while it
        // starts, and nobody would be left to end it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int nullFd = ::open("/dev/null", O_RDONLY);
        ::dup2(nullFd, 0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

bool DatabaseService::stopPending(int timeoutMs)
{
    const sigset_t set = stopSignals();
    timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    const int sig = ::sigtimedwait(&set, nullptr, &wait);
    if (sig == SIGTERM || sig == SIGINT || sig == SIGHUP) {
        m_stopAsked = true;
        return true;
    }
    return false;
}

bool DatabaseService::waitForAnswer(pid_t server)
{
    const std::vector<std::string> ping = {findTool(kClientNames), "--no-defaults",
                                           "--socket=" + m_folder + "/mariadbd.sock", "-u" + m_user,
                                           "--connect-timeout=2", "-e", "SELECT 1"};
    // Generous: a first start under load creates all of InnoDB's files.
    for (int i = 0; i < 1200; ++i) {
        int status = 0;
        if (::waitpid(server, &status, WNOHANG) == server) {
            const std::string why = gist(m_folder + "/mariadbd.err", m_errorLogStart);
            say("the database server ended while starting" + (why.empty() ? std::string() : ": " + why) + " (see "
                + m_folder + "/mariadbd.err)");
            return false;
        }
        // Quiet while the server comes up: the probe fails until then.
        const int nullFd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const int rc = runTool(ping, {}, nullFd);
        ::close(nullFd);
        if (rc == 0)
            return true;
        if (stopPending(100))
            return false;
    }
    say("the database server did not answer in time");
    return false;
}

bool DatabaseService::runSql(const std::string& sql)
{
    return runTool({findTool(kClientNames), "--no-defaults", "--socket=" + m_folder + "/mariadbd.sock",
                    "-u" + m_user, "--batch"},
                   sql)
        == 0;
}

int DatabaseService::stopServer(pid_t server, int waitMs)
{
    ::kill(server, SIGTERM);
    int status = 0;
    for (int i = 0; i < waitMs / 100; ++i) {
        const pid_t r = ::waitpid(server, &status, WNOHANG);
        if (r == server || (r < 0 && errno == ECHILD))
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        ::usleep(100000);
    }
    ::kill(server, SIGKILL);
    ::waitpid(server, &status, 0);
    return 1;
}

int DatabaseService::run()
{
    // Stop requests and child ends are taken synchronously.
    const sigset_t set = stopSignals();
    ::sigprocmask(SIG_BLOCK, &set, nullptr);

    if (!toolsPresent()) {
        say("the MariaDB server programs were not found: run scripts/deps.sh");
        return 1;
    }
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        say("cannot make " + m_folder + ": " + std::strerror(errno));
        return 1;
    }
    if (::mkdir((m_folder + "/tmp").c_str(), 0700) != 0 && errno != EEXIST) {
        say("cannot make " + m_folder + "/tmp: " + std::strerror(errno));
        return 1;
    }
    if (!writeConfig() || !prepareData())
        return 1;

    // The password goes to the client on standard input, never on a command line.
    std::string setup = std::string("CREATE DATABASE IF NOT EXISTS `") + kSchema
        + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;\n";
    // The account works on its schema and on the scratch schema an import
    // loads into first, nothing else: no global rights, no FILE, no GRANT.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        const std::string account = std::string("'") + kAccount + "'@'" + host + "'";
        setup += "CREATE USER IF NOT EXISTS " + account + " IDENTIFIED BY '" + kPassword + "';\n";
        setup += "REVOKE ALL PRIVILEGES, GRANT OPTION FROM " + account + ";\n";
        setup += std::string("GRANT ALL PRIVILEGES ON `") + kSchema + "`.* TO " + account + ";\n";
        setup += std::string("GRANT ALL PRIVILEGES ON `") + kSchema + "\\_import`.* TO " + account + ";\n";
        const std::string importer = std::string("'") + kImportAccount + "'@'" + host + "'";
        setup += "CREATE USER IF NOT EXISTS " + importer + " IDENTIFIED BY '" + kPassword + "';\n";
        setup += "REVOKE ALL PRIVILEGES, GRANT OPTION FROM " + importer + ";\n";
        setup += std::string("GRANT ") + kImportRights + " ON `" + kSchema + "\\_import`.* TO " + importer + ";\n";
    }
    const std::string importers = std::string("'") + kImportAccount + "'@'127.0.0.1' IDENTIFIED BY '" + kPassword
        + "', '" + kImportAccount + "'@'localhost' IDENTIFIED BY '" + kPassword + "'";
    // Made again on every start, as the import account's password is set
    // back: a procedure dropped since would otherwise stay missing, and
    // every import whose account lost its password would fail.
    const std::string procedure = std::string("`") + kAccountsSchema + "`.`" + kResetImportAccount + "`";
    std::string everyStart = std::string("CREATE DATABASE IF NOT EXISTS `") + kAccountsSchema + "`;\n";
    everyStart += "CREATE OR REPLACE PROCEDURE " + procedure + "() SQL SECURITY DEFINER ALTER USER IF EXISTS " + importers + ";\n";
    for (const char* host : {"127.0.0.1", "localhost"})
        everyStart += "GRANT EXECUTE ON PROCEDURE " + procedure + " TO '" + kAccount + "'@'" + host + "';\n";
    everyStart += "ALTER USER IF EXISTS " + importers + ";\n";
    everyStart += "FLUSH PRIVILEGES;\n";

    const std::string mark = m_folder + "/" + kPreparedMark;
    if (!exists(mark)) {
        // First the schema and the account with the port closed, so that
        // nobody sees the server on its port before it can log them in.
        const pid_t setupServer = startServer(false);
        if (setupServer < 0)
            return 1;
        const bool answered = waitForAnswer(setupServer);
        const bool prepared = answered && runSql(setup);
        stopServer(setupServer, answered ? kStopWaitMs : kStartingStopWaitMs);
        if (m_stopAsked)
            return 0;
        if (!prepared) {
            say("creating the schema and the account failed");
            return 1;
        }
        std::ofstream(mark) << "schema " << kSchema << ", account " << kAccount << "\n";
        say("created the schema " + std::string(kSchema) + " and the account " + kAccount);
    }

    // A taken port is named with what holds it, rather than left to the
    // server's "Address already in use" at the end of its log.
    std::string taken;
    if (!PortCheck::canListen(m_port, &taken)) {
        say("cannot start the database server: " + taken);
        return 1;
    }
    const pid_t server = startServer(true);
    if (server < 0)
        return 1;
    if (!waitForAnswer(server)) {
        stopServer(server, kStartingStopWaitMs);
        return m_stopAsked ? 0 : 1;
    }
    // Every start, whatever an import or anybody did to the import
    // account's password or its procedure since.
    if (!runSql(everyStart))
        say("making the procedure that sets the import account's password back, or setting that password, failed; "
            "an import may be refused until the next start");
    say("listening on 127.0.0.1:" + std::to_string(m_port));

    for (;;) {
        int sig = 0;
        if (::sigwait(&set, &sig) != 0)
            continue;
        if (sig == SIGCHLD) {
            int status = 0;
            if (::waitpid(server, &status, WNOHANG) == server) {
                say("the database server ended on its own; see " + m_folder + "/mariadbd.err");
                return WIFEXITED(status) && WEXITSTATUS(status) != 0 ? WEXITSTATUS(status) : 1;
            }
            continue;
        }
        const int code = stopServer(server, kStopWaitMs);
        say("stopped");
        return code == 0 ? 0 : 1;
    }
}
