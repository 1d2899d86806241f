// The committed key-layout and default custom-light files are exactly what the layout generator
// writes from the supported-model table: regenerated into a temporary folder, byte for byte, and
// no committed file that the generator no longer writes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LayoutRegeneration, CommittedFilesAreWhatTheGeneratorWritesFromTheModelTable) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(CORVYN_PYTHON),
                    {QStringLiteral(CORVYN_LAYOUT_GENERATOR), "--out", out.path(), "--table",
                     QStringLiteral(CORVYN_MODEL_TABLE_JSON)});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList patterns = {"KeyInfo_*.config", "customLightDefaultConfig*.xml"};
    const QDir committed(QStringLiteral(CORVYN_LAYOUT_DIR));
    const QStringList written = QDir(out.path()).entryList(patterns, QDir::Files, QDir::Name);
    EXPECT_EQ(written, committed.entryList(patterns, QDir::Files, QDir::Name))
        << "a model of the table without its committed file, or a committed file of no model";
    ASSERT_FALSE(written.isEmpty());
    for (const QString& name : written) {
        QFile fresh(QDir(out.path()).filePath(name));
        QFile kept(committed.filePath(name));
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(fresh.readAll() == kept.readAll())
            << name.toStdString() << " differs: run tools/layoutgen/gen_layouts.py and commit the result";
    }
}
