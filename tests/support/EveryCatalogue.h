#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

// Runs check(language) once with each of the program's catalogues in folder installed, the
// language named on every failure. All 15 must be there: one missing from the build would
// otherwise go unchecked. A fatal failure in one language ends the whole check, as it would in
// a loop of the test's own.
template <typename Check> void inEveryCatalogue(const QString& folder, Check check) {
    const QFileInfoList catalogues = QDir(folder).entryInfoList({QStringLiteral("*.qm")}, QDir::Files);
    ASSERT_EQ(catalogues.size(), 15);
    for (const QFileInfo& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.baseName().toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(catalogue.filePath()));
        QCoreApplication::installTranslator(&translator);
        check(catalogue.baseName());
        QCoreApplication::removeTranslator(&translator);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
