#include "DCrashNotice.h"

#include "DAppllication.h"
#include "QtLinguist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstring>

bool DCrashNotice::isNoticeRequest(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], noticeArgument) == 0;
}

int DCrashNotice::run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvyn"));
    DAppllication::applyApplicationFont();

    // Read the language only: this copy must not touch the settings or the instance lock.
    QtLinguist linguist;
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    linguist.load(QtLinguist::chooseLanguage(configDir, linguist.systemLanguage()));

    createBox()->exec();
    return 0;
}

std::unique_ptr<QMessageBox> DCrashNotice::createBox() {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QObject::tr("Software exit"),
                                             QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                                                 .arg(QObject::tr("Conflict, software out of operation!")),
                                             QMessageBox::Ok);
    // Qt names its standard button from its own catalogues, which the program does not load.
    box->button(QMessageBox::Ok)->setText(QObject::tr("OK"));
    return box;
}
