// Windows open on the screen and come back where the user left them, even when the screen has
// since become smaller; the set-up files opened lately are kept for the next session.
#include "app/qt/core/window_placement.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "app/qt/core/session_memory.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

const QRect kScreen(0, 0, 1366, 768);

// Wholly on the tests' screen, frame allowed for (a window's position is its frame's).
bool onScreen(const QWidget& window) {
    return kScreen.contains(QRect(window.pos(), window.size() + kFrameAllowance));
}

// A window that asks for a given size.
class Asking : public QWidget {
public:
    explicit Asking(QSize hint) : hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

TEST(WindowPlacement, OpensCentredOnItsOpenerAndNeverPartlyOffTheScreen) {
    const QSize largest = kScreen.size() - kFrameAllowance;
    struct Case {
        const char* what;
        QRect opener;
        QSize hint;
        QSize size;  // the size it opens at
        bool centred;
    };
    const Case cases[] = {
        {"centred on its opener", {300, 200, 600, 400}, {200, 100}, {200, 100}, true},
        {"opener in the screen's corner", {0, 0, 300, 200}, {900, 600}, {900, 600}, false},
        {"larger than the screen", {100, 100, 300, 200}, {1551, 937}, largest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget opener;
        opener.setGeometry(c.opener);
        Asking window(c.hint);
        placeOnScreen(window, &opener);
        EXPECT_EQ(window.size(), c.size);
        EXPECT_TRUE(onScreen(window)) << window.x() << "," << window.y();
        if (c.centred) {
            // The framed window's centre; QRect's centre rounds down: within a pixel each way.
            const QRect framed(window.pos(), window.size() + kFrameAllowance);
            EXPECT_LE((framed.center() - c.opener.center()).manhattanLength(), 2);
        }
    }
}

TEST(WindowPlacement, RemembersSizeAndPlaceAndBringsThemBackOnScreen) {
    test::ScratchFolder folder;
    const QString ini = QString::fromStdString((folder.path() / "places.ini").string());
    struct Case {
        const char* what;
        QRect left;  // where the user left the window
        bool keptExactly;
    };
    const Case cases[] = {
        {"where it was left", {120, 90, 640, 480}, true},
        {"on a monitor no longer there", {2400, 1300, 640, 480}, false},
        {"larger than the screen now", {0, 40, 2400, 1400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget left;
        left.setGeometry(c.left);
        SessionMemory(ini).remember(left, "window");

        QWidget reopened;
        ASSERT_TRUE(SessionMemory(ini).restore(reopened, "window"));
        EXPECT_TRUE(onScreen(reopened));
        if (c.keptExactly) {
            EXPECT_EQ(reopened.geometry(), c.left);
        }
    }
    QWidget never;
    EXPECT_FALSE(SessionMemory(ini).restore(never, "another window"));
}

TEST(SessionMemoryTest, KeepsTheLatestSetUpFilesFirstAndEachOnce) {
    test::ScratchFolder folder;
    const QString ini = QString::fromStdString((folder.path() / "recent.ini").string());
    for (int i = 1; i <= SessionMemory::kRecentSetups + 2; ++i)
        SessionMemory(ini).addRecentSetup(QStringLiteral("/data/set-up %1.txt").arg(i));
    SessionMemory(ini).addRecentSetup(QStringLiteral("/data/other/../set-up 5.txt"));
    const QStringList recent = SessionMemory(ini).recentSetups();
    ASSERT_EQ(recent.size(), SessionMemory::kRecentSetups);
    EXPECT_EQ(recent[0], "/data/set-up 5.txt");
    EXPECT_EQ(recent[1], "/data/set-up 10.txt");
    EXPECT_EQ(recent.count("/data/set-up 5.txt"), 1);
    EXPECT_FALSE(recent.contains("/data/set-up 2.txt")) << "the oldest went";
}

}  // namespace
}  // namespace tarrow::qt
