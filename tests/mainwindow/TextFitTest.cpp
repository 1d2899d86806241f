// The check behind the languages walk, on small windows of its own: each way a text can be cut or
// land on another is told, and a text shown whole and apart is not.
#include "TextFit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kLong = QStringLiteral("Continuous playback on and off");

template <typename W> W* at(QWidget* parent, const QRect& geometry) {
    auto* w = new W(parent);
    w->setGeometry(geometry);
    return w;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry) {
    QLabel* l = at<QLabel>(parent, geometry);
    l->setText(text);
    return l;
}

int wide(const QString& text) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(text);
}

struct Case {
    const char* what;
    // Builds the window's widgets; returns the one whose text is judged.
    std::function<QWidget*(QWidget*)> build;
    const char* fault; // what the fault says, or nullptr for a text shown whole and apart
};

const Case kCases[] = {
    {"a label as wide as its text",
     [](QWidget* w) { return label(w, kLong, QRect(10, 10, wide(kLong) + 4, 30)); }, nullptr},
    {"a label narrower than its text",
     [](QWidget* w) { return label(w, kLong, QRect(10, 10, wide(kLong) / 2, 30)); }, "px wide in"},
    {"a wrapped label with room for its lines",
     [](QWidget* w) {
         QLabel* l = label(w, kLong, QRect(10, 10, wide(kLong) / 2 + 20, 80));
         l->setWordWrap(true);
         return l;
     },
     nullptr},
    {"a wrapped label too low for its lines",
     [](QWidget* w) {
         QLabel* l = label(w, kLong, QRect(10, 10, wide(kLong) * 2 / 3, 15));
         l->setWordWrap(true);
         return l;
     },
     "px high in"},
    {"a button with room inside its border and padding",
     [](QWidget* w) {
         QPushButton* b = at<QPushButton>(w, QRect(10, 10, wide(QStringLiteral("Cancel")) + 60, 30));
         b->setStyleSheet(QStringLiteral("QPushButton{border: 3px solid gray; padding: 0px 10px;}"));
         b->setText(QStringLiteral("Cancel"));
         return b;
     },
     nullptr},
    {"a button whose text fits its width but runs over its border and padding",
     [](QWidget* w) {
         QPushButton* b = at<QPushButton>(w, QRect(10, 10, wide(QStringLiteral("Cancel")) + 4, 30));
         b->setStyleSheet(QStringLiteral("QPushButton{border: 3px solid gray; padding: 0px 10px;}"));
         b->setText(QStringLiteral("Cancel"));
         return b;
     },
     "px wide in"},
    {"a radio button squeezed below its text",
     [](QWidget* w) {
         QRadioButton* r = at<QRadioButton>(w, QRect(10, 10, wide(kLong), 24));
         r->setText(kLong);
         return r;
     },
     "px wide in"},
    {"a name elided with the whole of it in the tip",
     [](QWidget* w) {
         QLabel* l = label(w, QStringLiteral("Raid opener with") + QChar(0x2026), QRect(10, 10, 300, 30));
         l->setToolTip(QStringLiteral("Raid opener with every cooldown"));
         return l;
     },
     nullptr},
    {"a text elided with no tip",
     [](QWidget* w) {
         return label(w, QStringLiteral("Raid opener with") + QChar(0x2026), QRect(10, 10, 300, 30));
     },
     "elided"},
    {"a placeholder longer than its field",
     [](QWidget* w) {
         QLineEdit* e = at<QLineEdit>(w, QRect(10, 10, wide(kLong) / 2, 26));
         e->setPlaceholderText(kLong);
         return e;
     },
     "px wide in"},
    {"a combo box's text wider than its field",
     [](QWidget* w) {
         QComboBox* c = at<QComboBox>(w, QRect(10, 10, wide(kLong) / 2, 26));
         c->addItem(kLong);
         return c;
     },
     "px wide in"},
    {"a label wide enough in a frame narrower than it",
     [](QWidget* w) {
         QFrame* f = at<QFrame>(w, QRect(10, 10, wide(kLong) / 2, 30));
         return label(f, kLong, QRect(0, 0, wide(kLong) + 4, 30));
     },
     "its widget shows"},
    {"a label whose letters its frame cuts below",
     [](QWidget* w) {
         QFrame* f = at<QFrame>(w, QRect(10, 10, 400, 9));
         return label(f, kLong, QRect(0, 0, wide(kLong) + 4, 30));
     },
     "letters from"},
    {"a label scrolled half out of its list",
     [](QWidget* w) {
         QScrollArea* area = at<QScrollArea>(w, QRect(10, 10, 400, 60));
         auto* rows = new QWidget;
         rows->resize(380, 300);
         area->setWidget(rows);
         area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
         QLabel* l = label(rows, kLong, QRect(0, 45, wide(kLong) + 4, 30));
         return l;
     },
     nullptr},
    {"a label lying on another",
     [](QWidget* w) {
         label(w, QStringLiteral("Macro Record"), QRect(10, 10, 200, 30));
         return label(w, QStringLiteral("Add macro successful"), QRect(40, 15, 250, 30));
     },
     "lies on"},
    {"a painted toast over a label",
     [](QWidget* w) {
         label(w, QStringLiteral("Macro Record"), QRect(10, 10, 200, 30));
         QWidget* toast = at<QWidget>(w, QRect(0, 5, 300, 40));
         toast->setProperty("paintedText", QStringLiteral("Add macro successful"));
         return toast;
     },
     "lies on"},
    {"two labels side by side",
     [](QWidget* w) {
         label(w, QStringLiteral("Macro Record"), QRect(10, 10, 200, 30));
         return label(w, QStringLiteral("Event List"), QRect(220, 10, 200, 30));
     },
     nullptr},
};

} // namespace

TEST(TextFit, TellsEachWayATextIsCutOrMisplacedAndNothingElse) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(700, 200);
        QWidget* judged = c.build(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        const QVector<ShownText> texts = shownTexts(window);
        const ShownText* found = nullptr;
        for (const ShownText& s : texts)
            if (s.widget == judged)
                found = &s;
        ASSERT_NE(found, nullptr) << "the text is looked at";
        if (c.fault) {
            EXPECT_TRUE(found->fault.contains(QLatin1String(c.fault))) << found->fault.toStdString();
        } else {
            for (const ShownText& s : texts)
                EXPECT_TRUE(s.fault.isEmpty()) << s.path.toStdString() << ": " << s.fault.toStdString();
        }
    }
}

// What a window does not show is not looked at: a hidden label, a text painted in no colour, a
// window of its own inside it.
TEST(TextFit, LooksOnlyAtWhatTheWindowShows) {
    QWidget window;
    window.resize(300, 100);
    QLabel* hidden = label(&window, kLong, QRect(0, 0, 10, 20));
    hidden->hide();
    QPushButton* faceOnly = at<QPushButton>(&window, QRect(0, 30, 24, 24));
    faceOnly->setText(kLong);
    faceOnly->setStyleSheet(QStringLiteral("QPushButton{color: transparent;}"));
    auto tool = std::make_unique<QWidget>(&window, Qt::Tool);
    label(tool.get(), kLong, QRect(0, 0, 10, 20));
    window.show();
    tool->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    for (const ShownText& s : shownTexts(window))
        ADD_FAILURE() << s.path.toStdString() << " \"" << s.text.toStdString() << "\" looked at";
}

// Qt's file dialog shows a folder of the machine in its look-in box, as long as the machine's paths
// are: that is not judged, while the dialog's own words are, and the same path in a box of the
// program's is.
TEST(TextFit, JudgesNoMachinePathQtsFileDialogShowsButTheProgramsOwn) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.path() + QStringLiteral("/a-folder-deeper-than-the-look-in-box-is-wide");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(420, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 20000));
    auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_NE(lookIn, nullptr);
    ASSERT_EQ(lookIn->currentText(), QDir::toNativeSeparators(folder));
    ASSERT_GT(wide(folder), lookIn->width()) << "the path is cut in the look-in box";
    bool dialogsWords = false;
    for (const ShownText& s : shownTexts(dialog)) {
        EXPECT_NE(s.widget, lookIn) << "the machine's path is judged: " << s.fault.toStdString();
        dialogsWords = dialogsWords || s.text == QStringLiteral("Look in:");
    }
    EXPECT_TRUE(dialogsWords) << "the dialog's own words are judged";

    QWidget window;
    window.resize(700, 200);
    QComboBox* own = at<QComboBox>(&window, lookIn->geometry());
    own->addItem(folder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    bool cut = false;
    for (const ShownText& s : shownTexts(window))
        cut = cut || (s.widget == own && s.fault.contains(QLatin1String("px wide in")));
    EXPECT_TRUE(cut) << "a path in the program's own box is judged";
}
