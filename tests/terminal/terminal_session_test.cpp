// The dialog program in a real terminal: a tmux session of 80 x 24 runs it, types at it and
// reads what it draws. Each session has its own tmux server, ended after the test.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the dialog shows, in UTF-8.
const char kCaption[] = "VQ \xe3\x82\xad\xe3\x83\xbc\xe3\x82\xb3\xe3\x83\xb3\xe3\x83\x95\xe3\x82"
                        "\xa3\xe3\x82\xb0"; // VQ キーコンフィグ
const char kCancel[] = "\xef\xbd\xb7\xef\xbd\xac\xef\xbe\x9d\xef\xbd\xbe\xef\xbe\x99"; // ｷｬﾝｾﾙ
const char kReset[] = "\xe5\x88\x9d\xe6\x9c\x9f\xe5\x8c\x96";                          // 初期化
const char kPlayer1[] = "\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4\xe3\x83\xbc"
                        "1"; // プレイヤー1

const char kNote[] = "terminal_dialog: a note on stderr";

const int kPatience = 20000; // ms: a slow start under the sanitizers included

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reverse-video text of a screen captured with its attributes (capture-pane -e), row 0
// (the caption bar) left out: where the focus is.
std::string ReversedText(const std::string& screen) {
    std::string reversed;
    bool on = false;
    std::size_t rowStart = screen.find('\n');
    for (std::size_t i = rowStart == std::string::npos ? 0 : rowStart; i < screen.size(); ++i) {
        if (screen[i] == '\x1b' && i + 1 < screen.size() && screen[i + 1] == '[') {
            std::size_t end = screen.find_first_of("ABCDEFGHJKSTfmhlr", i + 2);
            if (end == std::string::npos)
                break;
            if (screen[end] == 'm') {
                std::stringstream parameters(screen.substr(i + 2, end - i - 2));
                std::string parameter;
                while (std::getline(parameters, parameter, ';')) {
                    int value = parameter.empty() ? 0 : std::atoi(parameter.c_str());
                    if (value == 0 || value == 27)
                        on = false;
                    else if (value == 7)
                        on = true;
                }
                if (screen.substr(i + 2, end - i - 2).empty())
                    on = false;
            }
            i = end;
        } else if (static_cast<unsigned char>(screen[i]) >= 0x20 && on) {
            reversed += screen[i];
        } else if (screen[i] == '\n') {
            on = false;
            reversed += '\n';
        }
    }
    return reversed;
}

class TerminalSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "tmux is not installed";
        char folderTemplate[] = "/tmp/terminal-session-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        folder = folderTemplate;
        std::ofstream(folder + "/tmux.conf") << "set -g remain-on-exit on\n";
    }

    void TearDown() override {
        if (folder.empty())
            return;
        Tmux("kill-server");
        if (DIR* files = opendir(folder.c_str())) {
            while (dirent* entry = readdir(files))
                if (entry->d_name[0] != '.' || std::strlen(entry->d_name) > 2)
                    std::remove((folder + "/" + entry->d_name).c_str());
            closedir(files);
        }
        rmdir(folder.c_str());
    }

    std::string Tmux(const std::string& arguments) {
        std::string socket = folder + "/tmux-" + std::to_string(session);
        std::string command = "LC_ALL=C.UTF-8 tmux -S " + Quote(socket) + " -f " +
                              Quote(folder + "/tmux.conf") + " " + arguments + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t got;
            while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
                out.append(buffer, got);
            pclose(pipe);
        }
        return out;
    }

    // Starts the program; when it has ended, the terminal's modes are written to "stty" and
    // the pane stays alive for a look at its modes.
    void Start() {
        Launch(Quote(TERMINAL_DIALOG_PROGRAM) + " " + Quote(folder + "/result"), 80, 24);
        ASSERT_TRUE(WaitFor([&] { return Screen().find(kCaption) != std::string::npos; }))
            << "the dialog was not drawn:\n"
            << Screen();
    }

    // Runs a program in the session's folder in a terminal of `cols` x `rows`. Its process
    // id goes to "pid" (the shell that writes it becomes the program), its exit status to
    // "status" and the terminal's modes after it to "stty".
    void Launch(const std::string& program, int cols, int rows) {
        // Each session gets a server of its own: one that is still going away cannot answer
        // for the next.
        ++session;
        std::string script =
            "trap true INT; cd " + Quote(folder) +
            " && LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c 'echo $$ > pid; exec \"$@\"' - " + program +
            "; echo $? > status; stty -a > stty; exec sleep 600";
        Tmux("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
             " -s dialog " + Quote(script));
    }

    // The process that Launch started while it runs, else 0: a process id read back is
    // signalled only when it is a live process of that program.
    pid_t LaunchedProcess(const std::string& program) {
        pid_t pid = pid_t(std::atoi(ReadFile(folder + "/pid").c_str()));
        char target[4096] = {};
        std::string exe = "/proc/" + std::to_string(pid) + "/exe";
        if (pid <= 1 || readlink(exe.c_str(), target, sizeof target - 1) <= 0)
            return 0;
        char* real = realpath(program.c_str(), nullptr);
        bool same = real != nullptr && program.size() > 0 && std::string(real) == target;
        std::free(real);
        return same ? pid : 0;
    }

    // Sends a signal to the program that Launch started; false when it does not run.
    bool SignalLaunched(const std::string& program, int signal) {
        pid_t pid = LaunchedProcess(program);
        return pid > 1 && kill(pid, signal) == 0;
    }

    bool Ended() { return !ReadFile(folder + "/stty").empty(); }

    void WriteFolderFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
    std::string FolderFile(const std::string& name) { return ReadFile(folder + "/" + name); }

    std::string Screen() { return Tmux("capture-pane -p -t dialog"); }
    std::string Focus() { return ReversedText(Tmux("capture-pane -p -e -t dialog")); }
    std::string Pane(const std::string& format) {
        std::string value = Tmux("display -p -t dialog " + Quote(format));
        return value.substr(0, value.find('\n'));
    }
    void Keys(const std::string& keys) { Tmux("send-keys -t dialog " + keys); }

    bool WaitFor(const std::function<bool()>& done) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kPatience))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    bool FocusHas(const char* text) { return Focus().find(text) != std::string::npos; }

    // Once the program has ended: the terminal is as it was before, and what the program
    // wrote on stderr meanwhile is shown.
    void ExpectTerminalGivenBack() {
        ExpectTerminalModesRestored();
        EXPECT_NE(Screen().find(kNote), std::string::npos) << "stderr is written at the end";
    }

    void ExpectTerminalModesRestored() {
        ASSERT_TRUE(WaitFor([&] { return !ReadFile(folder + "/stty").empty(); }))
            << "the program did not end";
        std::string modes = " " + ReadFile(folder + "/stty");
        EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
        EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
        EXPECT_NE(modes.find(" icrnl"), std::string::npos) << modes;
        EXPECT_EQ(Pane("#{alternate_on}"), "0");
        EXPECT_EQ(Pane("#{cursor_flag}"), "1");
        EXPECT_EQ(Pane("#{keypad_flag}"), "0");
    }

    // Sends a signal to the dialog program this test started, once it runs, never to
    // anything else.
    void SignalProgram(int signal) {
        ASSERT_TRUE(WaitFor([&] { return LaunchedProcess(TERMINAL_DIALOG_PROGRAM) > 1; }))
            << "the program's process was not found";
        ASSERT_TRUE(SignalLaunched(TERMINAL_DIALOG_PROGRAM, signal));
    }

    std::string folder;
    int session = 0;
};

TEST_F(TerminalSession, DrawsTheDialogMovesTheFocusWithTabAndClosesOnEsc) {
    Start();
    std::string screen = Screen();
    for (const char* text : {kCancel, kReset, kPlayer1})
        EXPECT_NE(screen.find(text), std::string::npos) << screen;
    EXPECT_TRUE(FocusHas("OK")) << Focus(); // the first tab stop
    EXPECT_EQ(screen.find(kNote), std::string::npos) << "stderr is held back while it runs";

    Keys("Tab");
    EXPECT_TRUE(WaitFor([&] { return FocusHas(kCancel); })) << Focus();
    Keys("BTab"); // Shift+Tab
    EXPECT_TRUE(WaitFor([&] { return FocusHas("OK"); })) << Focus();

    // The key also reaches the DirectInput keyboard: the procedure shows its scan code.
    Keys("z");
    EXPECT_TRUE(WaitFor([&] { return Screen().find("2C") != std::string::npos; })) << Screen();
    // A character no key types says so where the help line was.
    Keys("-l " + Quote(u8"ä"));
    EXPECT_TRUE(WaitFor([&] {
        return Screen().find("No key types that character") != std::string::npos;
    })) << Screen();

    Keys("Escape");
    EXPECT_TRUE(WaitFor([&] { return !ReadFile(folder + "/result").empty(); }));
    EXPECT_EQ(ReadFile(folder + "/result"), "2\n"); // IDCANCEL
    ExpectTerminalGivenBack();
}

TEST_F(TerminalSession, TheTerminalIsGivenBackWhenTheProgramIsInterruptedOrTerminated) {
    struct {
        const char* how;
        std::function<void()> end;
    } ways[] = {
        {"Ctrl+C", [&] { Keys("C-c"); }},
        {"SIGTERM", [&] { SignalProgram(SIGTERM); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        for (const char* name : {"/stty", "/pid"})
            std::remove((folder + name).c_str());
        Tmux("kill-server");
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(way.end());
        ExpectTerminalGivenBack();
        EXPECT_EQ(ReadFile(folder + "/result"), ""); // ended before the dialog did
    }
}

// config.sav as written: the magic text, the 9 x 8 slots given, the map of 5 players.
std::string ConfigImage(const std::string& slot, const std::string& map) {
    std::string image("R8_CONFIG_SAVE", 15);
    for (int i = 0; i < 9 * 8; ++i)
        image += slot;
    return image + map;
}

const std::string kUnassigned("\x18\xFC\x18\xFC", 4);

// The sample host, for which the component's own dialog runs in the terminal.
class SampleHostSession : public TerminalSession {
protected:
    void StartHost(const std::string& program = SAMPLE_HOST_PROGRAM) {
        Launch(Quote(program), 80, 24);
        ASSERT_TRUE(WaitFor([&] { return FocusHas("OK"); })) << "no dialog:\n" << Screen();
    }
    // The Up slot: OK, Cancel and the tab control come before it.
    void FocusUpSlot() {
        for (int i = 0; i < 3; ++i)
            Keys("Tab");
        ASSERT_TRUE(WaitFor([&] { return Focus().find("UNDEF") != std::string::npos; })) << Focus();
    }
};

TEST_F(SampleHostSession, EightKeysPastedAtOnceFillTheEightSlots) {
    WriteFolderFile("config.sav", ConfigImage(kUnassigned, std::string(5, '\0')));
    StartHost();
    FocusUpSlot();
    Tmux("set-buffer -b keys 'zxcvbnm,'");
    Tmux("paste-buffer -d -b keys -t dialog"); // the eight bytes in one write
    // After the last slot the focus goes on to OK; Enter then saves.
    ASSERT_TRUE(WaitFor([&] { return FocusHas("OK"); })) << Screen();
    Keys("Enter");
    ASSERT_TRUE(WaitFor([&] { return Ended(); })) << Screen();

    // Setting 1, slots Up .. Button4: the keyboard (-1) and the scan codes of Z X C V B N M ,
    std::string expected;
    for (int scanCode : {0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33})
        expected += std::string("\xFF\xFF", 2) + char(scanCode) + '\0';
    EXPECT_EQ(FolderFile("config.sav").substr(15, 32), expected);
}

TEST_F(SampleHostSession, ResizedAtAnyTimeItShowsItsWindowsWholeOrTheSizeTheyNeed) {
    // The warning for a damaged file comes before the dialog shows: a box of its 28-cell
    // line with 3 cells each side, 6 rows high, and the help line below. The dialog needs
    // 80 x 18.
    const std::string box = u8"予期しないファイル形式です。";
    const std::string boxTooSmall = "34x7 needed";
    const std::string dialog = kPlayer1;
    const std::string dialogTooSmall = "80x18 needed";
    struct Step {
        int cols, rows;
        std::string shown;
    };
    auto resize = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            std::string size = std::to_string(step.cols) + "x" + std::to_string(step.rows);
            SCOPED_TRACE(size);
            Tmux("resize-window -t dialog -x " + std::to_string(step.cols) + " -y " +
                 std::to_string(step.rows));
            EXPECT_TRUE(WaitFor([&] {
                return Pane("#{pane_width}x#{pane_height}") == size &&
                       Screen().find(step.shown) != std::string::npos;
            })) << Screen();
            ASSERT_FALSE(Ended()) << Screen();
        }
    };
    WriteFolderFile("config.sav", "damaged");
    Launch(Quote(SAMPLE_HOST_PROGRAM), 80, 24);
    ASSERT_TRUE(WaitFor([&] { return Screen().find(box) != std::string::npos; })) << Screen();
    resize({{100, 30, box},
            {40, 12, box},
            {33, 7, boxTooSmall},
            {34, 6, boxTooSmall},
            {20, 5, boxTooSmall}, // the size comes first, whole
            {1, 1, "3"},
            {300, 100, box},
            {34, 7, box}});

    Keys("Enter"); // the box goes, the dialog shows the defaults
    resize({{34, 7, dialogTooSmall},
            {79, 18, dialogTooSmall},
            {80, 17, dialogTooSmall},
            {300, 100, dialog},
            {1, 1, "8"},
            {80, 18, dialog},
            {62, 18, dialogTooSmall}});
    Keys("Escape"); // not taken: nobody can see what it would do
    resize({{80, 24, dialog}});
    Keys("Escape");
    ASSERT_TRUE(WaitFor([&] { return Ended(); })) << Screen();
    EXPECT_EQ(FolderFile("status"), "0\n");
}

TEST_F(SampleHostSession, AnEndSignalDuringASaveEndsTheProgramOnceTheWholeFileIsWritten) {
    // Both a table slot (the second write) and a player (the last one) change: a save cut
    // between them would leave a file that is neither the old nor the new one.
    const std::string before = ConfigImage(kUnassigned, std::string("\0\0\0\0\x09", 5));
    std::string after = before;
    after.replace(15, 4, std::string("\xFF\xFF\x2C\x00", 4)); // Up: Z
    after[307] = '\xFF'; // player 5's setting 9 is no item of the combo box: no selection
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        Tmux("kill-server");
        for (const char* name : {"stty", "status", "pid"})
            std::remove((folder + "/" + name).c_str());
        WriteFolderFile("config.sav", before);
        struct stat written {};
        stat((folder + "/config.sav").c_str(), &written);
        StartHost(SLOW_SAVE_HOST_PROGRAM);
        FocusUpSlot();
        Keys("z");
        ASSERT_TRUE(WaitFor([&] { return Screen().find('Z') != std::string::npos; }));
        Keys("Enter"); // OK: seven writes of 400 ms each
        ASSERT_TRUE(WaitFor([&] {
            struct stat now {};
            return stat((folder + "/config.sav").c_str(), &now) == 0 &&
                   (now.st_mtim.tv_sec != written.st_mtim.tv_sec ||
                    now.st_mtim.tv_nsec != written.st_mtim.tv_nsec);
        })) << "the save did not begin";
        ASSERT_TRUE(SignalLaunched(SLOW_SAVE_HOST_PROGRAM, signal)) << "in the middle of it";

        ExpectTerminalModesRestored();
        EXPECT_EQ(FolderFile("config.sav"), after) << "the save was finished";
        EXPECT_EQ(FolderFile("status"), std::to_string(128 + signal) + "\n")
            << "the program ended as the signal says";
    }
}

TEST_F(SampleHostSession, SigquitEndsTheProgramAtOnceEvenInTheMiddleOfASave) {
    // The way out of a program that no longer answers: it does not wait for the save, whose
    // last write (player 5's setting, 9 becoming FF) would come 2.8 s after OK.
    const std::string before = ConfigImage(kUnassigned, std::string("\0\0\0\0\x09", 5));
    WriteFolderFile("config.sav", before);
    StartHost(SLOW_SAVE_HOST_PROGRAM);
    Keys("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // into the first write
    ASSERT_TRUE(SignalLaunched(SLOW_SAVE_HOST_PROGRAM, SIGQUIT));
    ExpectTerminalModesRestored();
    EXPECT_EQ(FolderFile("status"), std::to_string(128 + SIGQUIT) + "\n");
    EXPECT_EQ(FolderFile("config.sav").substr(303), before.substr(303)) << "the save went on";
}

TEST(TerminallessStart, SaysThatItNeedsATerminalAndEnds) {
    std::string out = "/tmp/terminal-less-" + std::to_string(getpid());
    std::string command =
        Quote(TERMINAL_DIALOG_PROGRAM) + " /dev/null </dev/null >" + Quote(out) + " 2>&1";
    int status = std::system(command.c_str());
    std::string said = ReadFile(out);
    std::remove(out.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(said.find("needs a terminal"), std::string::npos) << said;
}

} // namespace
