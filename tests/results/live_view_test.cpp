// quizres --live on a classroom folder that real runners left: two students finished,
// one runner waiting for the next, two killed in a test (one of them silent for two
// minutes). The page, loaded in headless Chromium, shows each PC's row, the finished
// list and the class so far, and the folder is byte for byte as it was.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "library/journal_format.h"
#include "tests/runner/runner_scenario.h"
#include "tests/support/browser.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;

// The date comes from the real clock but the hour is fixed at eight. Handed to the runners as
// QUIZ_CLOCK, it puts their results on the current day, which the page's list of those who
// finished today depends on.
std::string today() {
    const time_t now = time(nullptr);
    tm local = {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT08:00:00", &local);
    return text;
}

// The library holds four tasks and the test asks for three, so a student has finished after three
// answers. The page tests rely on that 3, both for the row of the student at work and for the
// heading of the class summary.
void makeClassroom(const std::string& folder) {
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(4));
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 3", "TotalTime 300", "TaskTime 60",
                                "Mark3 1", "Mark4 2", "Mark5 3", "Persons class.nam",
                                "Output out.res", "Show-Yes 2"}));
    // The list ends with byte 0x1A after its last line, the end-of-text mark of DOS files, and its
    // lines end in CR LF. The numbers before the names are what answers() types to identify a
    // student.
    tests_support::writeFile(
        folder + "/class.nam",
        tests_runner::crlfText({"Список 9Б", "   12. Иванов И. 9Б", "   13. Петров П. 9Б",
                                "   14. Сидоров С. 9Б", "   15. Орлова О. 9Б"}) +
            "\x1A");
}

// Student n identified, then k answers (Enter on the first frame, three seconds each).
std::string answers(int n, int k) {
    std::string keys = "type " + std::to_string(n) + "\nkey Enter\nkey Enter\n";
    // One answer takes about five seconds of the script: three before Enter and two after it. The
    // time spent thus differs from zero, but its exact value is read from the journal later and
    // not assumed.
    for (int i = 0; i < k; ++i) keys += "wait 3\nkey Enter\nwait 2\n";
    return keys;
}

// Maps each file name to the whole content, so comparing two snapshots finds a file that was
// added, removed or changed. Modification times are not part of it, and the folder has to be flat
// because every entry is read as a file.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = tests_support::readFile(entry.path());
    return files;
}

// A journal that does not decode fails the calling test through EXPECT_TRUE, but the function
// still returns a record. Callers therefore check a field such as answered before they build on
// the rest.
library::JournalRecord journalOf(const std::string& path) {
    const std::string bytes = tests_support::readFile(path);
    library::JournalRecord record;
    EXPECT_TRUE(library::decodeJournalFile(reinterpret_cast<const uint8_t*>(bytes.data()),
                                           uint32_t(bytes.size()), &record))
        << path;
    return record;
}

// Gives one sign for each answered task, in the order of the entries; any outcome other than
// correct counts as a cross. Entries from answered onwards are not looked at.
std::string marksOf(const library::JournalRecord& r) {
    std::string marks;
    for (int p = 0; p < r.answered; ++p)
        marks += r.entries[p].outcome == library::OUTCOME_CORRECT ? "✓" : "✗";
    return marks;
}

// The text of the table row in the page's DOM that begins with the PC's cell.
std::string rowOf(const std::string& dom, const std::string& pc) {
    // The cell has to match from tag to tag, so a PC name inside longer text is not taken for a
    // row. The empty string for a PC without a row is what the check on pc1 relies on.
    const size_t at = dom.find("<td>" + pc + "</td>");
    if (at == std::string::npos) return "";
    return dom.substr(at, dom.find("</tr>", at) - at);
}

// The folder after the runs: pc1 finished and ended, pc2 finished and waits for the
// next student (killed there), pc3 killed after one answer two minutes ago, pc4 killed
// after two answers just now.
const std::string& classroom() {
    // The static initialiser runs the four scripts once, at the first call, and later calls get
    // the same folder. The tests share it, so a test that needs to change a classroom works on a
    // copy.
    static const std::string made = [] {
        const std::string folder = tests_runner::testFolder();
        makeClassroom(folder);
        const auto pc = [&](const std::string& name, const std::string& script) {
            return tests_runner::runQuizrun(folder, script, {},
                                            {{"QUIZ_HOST", name}, {"QUIZ_CLOCK", today()}});
        };
        // The runs follow one another, so the student on pc2 finishes after the one on pc1, and
        // the order of the finished list is checked against that. A runner that is left with Esc
        // exits with 0; a killed one gives 128 plus signal 9, or 137.
        EXPECT_EQ(pc("pc1", answers(12, 3) + "key Esc\n").exitCode, 0);
        EXPECT_EQ(pc("pc2", answers(13, 3) + "key Enter\nwait 1\nkill\n").exitCode, 128 + 9);
        EXPECT_EQ(pc("pc3", answers(14, 1) + "kill\n").exitCode, 128 + 9);
        EXPECT_EQ(pc("pc4", answers(15, 2) + "kill\n").exitCode, 128 + 9);
        const std::string silent = folder + "/quizrun-pc3.jnl";
        // The first element is the access time and the second the modification time. Setting both
        // 120 seconds back makes pc3 the silent PC; the journal of pc4 keeps its fresh time and
        // must not be shown as out of contact.
        const timespec times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, silent.c_str(), times, 0), 0);
        return folder;
    }();
    return made;
}

// quizres --live with the arguments after the folder, its standard output on a pipe.
struct Live {
    pid_t pid = -1;
    int output = -1;
};
// The default folder is evaluated at each call that leaves it out, so the first such call builds
// the classroom before anything is forked. A test that passes its own folder does not trigger
// that.
Live startLive(const std::vector<std::string>& args, const std::string& errors = "/dev/null",
               const std::string& folder = classroom()) {
    std::vector<std::string> command = {QUIZRES_PATH, "--live", folder};
    command.insert(command.end(), args.begin(), args.end());
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    Live live{fork(), pipeEnds[0]};
    if (live.pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errorFile, STDERR_FILENO);
        // LC_ALL outranks the other locale variables, so the language of the machine cannot change
        // the error message that one of the tests compares in full.
        setenv("LC_ALL", "C.UTF-8", 1);
        // execv wants an array of pointers closed by a null pointer. The pointers lead into the
        // strings of command, which stay alive in the child until execv replaces the process.
        std::vector<char*> argv;
        for (std::string& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(QUIZRES_PATH, argv.data());
        // Reached only when execv fails. _exit ends the child without running the exit handlers or
        // flushing the buffers it inherited from the test process; endLive() then reports 127.
        _exit(127);
    }
    // The parent has to give up its own write end, or a read from the pipe would not see the end
    // of the stream after the child has died, and servedUrl() would wait for ever.
    close(pipeEnds[1]);
    return live;
}
// Ends it as SIGTERM does; its exit code.
int endLive(const Live& live) {
    kill(live.pid, SIGTERM);
    int status = 0;
    EXPECT_EQ(waitpid(live.pid, &status, 0), live.pid);
    close(live.output);
    // The tests expect 0, which means that the program catches SIGTERM and leaves in order. Ended
    // by the signal itself it would give 128 + 15, or 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The rows of the page the live view shows of classroom() (its DOM in Chromium).
void expectClassroomPage(const std::string& html, const std::string& folder) {
    EXPECT_NE(rowOf(html, "pc2").find("ждёт ученика"), std::string::npos) << rowOf(html, "pc2");
    const std::string off = rowOf(html, "pc3");
    EXPECT_NE(off.find("Сидоров С. 9Б"), std::string::npos) << off;
    EXPECT_NE(off.find("нет связи"), std::string::npos) << off;
    // How much time the killed student had used can vary from run to run, so the expected figure
    // is computed from the journal. With 60 seconds allowed and 5 used, 55 are left and the cell
    // must read 0:55; 65 would read 1:05.
    const library::JournalRecord running = journalOf(folder + "/quizrun-pc4.jnl");
    ASSERT_EQ(running.answered, 2);
    const int taskLeft = running.taskTime - running.taskSeconds;
    char taskLeftText[32];
    std::snprintf(taskLeftText, sizeof taskLeftText, "<td class=\"n\">%d:%02d</td>", taskLeft / 60,
                  taskLeft % 60);
    const std::string on = rowOf(html, "pc4");
    for (const std::string text :
         {"Орлова О. 9Б", "3 из 3", static_cast<const char*>(taskLeftText)})
        EXPECT_NE(on.find(text), std::string::npos) << text << "\n" << on;
    EXPECT_EQ(on.find("нет связи"), std::string::npos) << on;
    std::string shown;
    const std::string span = "<span class=\"";
    // Rebuilds the marks from the classes of the spans: "right" gives a tick and any other class a
    // cross. Comparing the string with marksOf() checks number, order and outcome of the answers
    // at once.
    for (size_t at = on.find(span); at != std::string::npos; at = on.find(span, at + 1))
        shown += on.compare(at + span.size(), 5, "right") == 0 ? "✓" : "✗";
    EXPECT_EQ(shown, marksOf(running)) << on;
    EXPECT_EQ(rowOf(html, "pc1"), "") << "a runner that ended has no row";

    // Both names are searched for from this heading on, so that a match higher up the page does
    // not count. If the heading is missing, the searches start at npos, find nothing and fail the
    // check.
    const size_t finished = html.find("Закончили сегодня");
    const size_t petrov = html.find("Петров П. 9Б", finished);
    const size_t ivanov = html.find("Иванов И. 9Б", finished);
    EXPECT_TRUE(petrov != std::string::npos && ivanov != std::string::npos && petrov < ivanov)
        << "the newest first";
    EXPECT_NE(html.find("Тест из 3 задач: учеников 2", finished), std::string::npos);
}

TEST(LiveView, ThePageShowsEachPcTheFinishedAndTheClassAndTheFolderStaysAsItWas) {
    const std::string& folder = classroom();
    const auto before = snapshot(folder);
    ASSERT_EQ(before.count("quizrun-pc1.jnl"), 0u) << "a run that ended keeps no journal";
    const std::string outside = tests_support::makeFolder("LiveViewPage");
    const std::string page = outside + "/live.html";
    const Live live = startLive({"--html", page});
    // Waits at most 100 times 50 ms, five seconds, for the first page. If none comes, the test
    // goes on and fails where Chromium's result or the page text is checked.
    for (int i = 0; i < 100 && !tests_support::fileExists(page); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // a second look
    EXPECT_EQ(endLive(live), 0);
    // Compared after the process has ended, so that anything written on the way out would be found
    // too.
    EXPECT_EQ(snapshot(folder), before) << "the live view wrote into the classroom folder";

    const tests_support::Outcome dom = tests_support::chromium(outside, {"--dump-dom", page});
    ASSERT_EQ(dom.exitCode, 0) << dom.errors;
    expectClassroomPage(dom.output, folder);
    const tests_support::Outcome shot = tests_support::chromium(
        outside, {"--window-size=1000,900", "--screenshot=" + outside + "/live.png", page});
    EXPECT_EQ(shot.exitCode, 0) << shot.errors;
}

TEST(LiveView, AFolderNotThereIsSaidOnceAndWatchedTillItComesWithARunnerAtWork) {
    const std::string outside = tests_support::makeFolder("LiveViewFollowing");
    const std::string folder = outside + "/class";
    const std::string page = outside + "/live.html";
    const Live live = startLive({"--html", page}, outside + "/errors.txt", folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // three looks
    // The copy brings along the two students who had finished. The run below adds a third, and
    // that is why the loop waits for a count of 3 on the page.
    fs::copy(classroom(), folder, fs::copy_options::recursive);
    // A runner takes its journal and writes its block while the view reads the folder.
    const tests_support::Outcome run = tests_runner::runQuizrun(
        folder, answers(14, 3) + "key Esc\n", {}, {{"QUIZ_HOST", "pc5"}, {"QUIZ_CLOCK", today()}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto written = std::chrono::steady_clock::now();
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() - written < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = tests_support::readFile(page).find("учеников 3") != std::string::npos;
    }
    EXPECT_TRUE(shown) << "the new block never came to the page";
    EXPECT_EQ(endLive(live), 0);
    const std::string errors = tests_support::readFile(outside + "/errors.txt");
    // The whole of standard error is compared, so the missing folder must be reported exactly once
    // although the view looked for it several times.
    EXPECT_EQ(errors, "quizres: " + folder + ": cannot be read (No such file or directory)\n");
}

// The first line quizres prints when it serves: "... http://127.0.0.1:PORT/?key=KEY".
std::string servedUrl(int output) {
    std::string line;
    char c = 0;
    while (line.find('\n') == std::string::npos && read(output, &c, 1) == 1) line += c;
    const size_t at = line.find("http://");
    return at == std::string::npos ? "" : line.substr(at, line.find('\n') - at);
}

TEST(LiveView, TheServedPageNeedsItsKeyAndAnswersOnlyGetOfThePage) {
    // Port 0 lets the system pick a free port, so the test cannot collide with another server. The
    // port and the key are then known only from the line that the program prints.
    const Live live = startLive({"--serve", "0"});
    const std::string url = servedUrl(live.output);
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    const size_t path = url.find('/', 7);
    const std::string key = url.substr(url.find("?key=") + 5);
    EXPECT_EQ(key.size(), 24u);
    httplib::Client client(url.substr(0, path));
    const struct {
        const char* what;
        std::string target;
        int status;
    } gets[] = {{"the key", "/?key=" + key, 200},
                {"a wrong key", "/?key=" + std::string(key.rbegin(), key.rend()), 403},
                {"no key", "/", 403},
                {"another path", "/out.res?key=" + key, 404}};
    for (const auto& g : gets) {
        const httplib::Result got = client.Get(g.target);
        ASSERT_TRUE(got) << g.what;
        EXPECT_EQ(got->status, g.status) << g.what;
        // The student's name may appear only in an answer with status 200; a refusal that carried
        // page content would fail here even with the right status.
        EXPECT_EQ(got->body.find("Орлова") != std::string::npos, g.status == 200) << g.what;
    }
    const httplib::Result posted = client.Post("/?key=" + key, "", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_NE(posted->status, 200);

    // Phones that go away in the middle of a page: the server answers the next one.
    const int port = std::stoi(url.substr(17, path - 17));
    for (int i = 0; i < 20; ++i) {
        const int phone = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(phone, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        const std::string get = "GET /?key=" + key + " HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_EQ(write(phone, get.data(), get.size()), ssize_t(get.size()));
        const linger reset = {1, 0};  // closed at once, unread
        // Linger switched on with a time of zero makes close() reset the connection. The server
        // then writes to a peer that has gone, and a SIGPIPE left at its default action would end
        // the process; the request after the loop would notice that.
        setsockopt(phone, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(phone);
    }
    const httplib::Result after = client.Get("/?key=" + key);
    ASSERT_TRUE(after) << "the server is gone";
    EXPECT_EQ(after->status, 200);

    const std::string outside = tests_support::makeFolder("LiveViewServed");
    const tests_support::Outcome dom = tests_support::chromium(outside, {"--dump-dom", url});
    ASSERT_EQ(dom.exitCode, 0) << dom.errors;
    expectClassroomPage(dom.output, classroom());
    EXPECT_EQ(endLive(live), 0);
}

TEST(LiveView, ACommandLineWithoutFoldersOrPageOrWithThePageInAFolderIsRefused) {
    const std::string outside = tests_support::makeFolder("LiveViewRefusals");
    const struct {
        std::vector<std::string> args;
        const char* error;
    } refusals[] = {
        {{"--live", "--html", "p.html"}, "no classroom folder named"},
        {{"--live", outside}, "needs --html OUT.html or --serve PORT"},
        {{"--live", outside, "--serve", "70000"}, "needs [ADDRESS:]PORT"},
        {{"--live", outside, "--html", outside + "/p.html"}, "is in a classroom folder"},
    };
    // These command lines must make the program end by itself, so they go through runCommand() and
    // not startLive(). Port 70000 is refused because a port number ends at 65535, and a page
    // inside the watched folder because the view must leave that folder as it is.
    for (const auto& r : refusals) {
        std::vector<std::string> command = {QUIZRES_PATH};
        command.insert(command.end(), r.args.begin(), r.args.end());
        const tests_support::Outcome run =
            tests_support::runCommand(outside, command, {{"LANG", "C.UTF-8"}, {"LC_ALL", ""}});
        EXPECT_EQ(run.exitCode, 2) << r.error;
        EXPECT_NE(run.errors.find(r.error), std::string::npos) << run.errors;
    }
}

}  // namespace
