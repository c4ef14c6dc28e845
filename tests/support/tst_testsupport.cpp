/*
 * Tries three helpers against real Qt calls: a temporary working directory, an answerer for modal
 * dialogs and a catcher of opened URLs. The static dialog calls block until their window closes,
 * so each dialog test sets up its answerer and replies first, and reads afterwards what was
 * recorded in seen().
 */
#include "modalanswerer.h"
#include "testworkdir.h"
#include "urlcapture.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

class TestSupport : public QObject
{
    Q_OBJECT
private slots:
    void workDirIsFreshAndRestored()
    {
        const QString before = QDir::currentPath();
        {
            // The inner block ends this object before the last check, which needs its destructor
            // to have put the old directory back.
            TestWorkDir dir;
            QVERIFY(dir.isValid());
            QVERIFY(QDir::currentPath() != before);
            QVERIFY(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
            // The name is relative, so the file lands in the current directory; finding it under
            // dir's path shows the two are the same folder.
            QFile f(QStringLiteral("relative.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("relative.txt"))));
        }
        QCOMPARE(QDir::currentPath(), before);
    }

    void answersMessageBoxesInOrder()
    {
        ModalAnswerer answerer;
        // The two replies differ, so a swapped or repeated one fails a comparison below.
        answerer.answer(QStringLiteral("No"));
        answerer.answer(QStringLiteral("Yes"));
        const auto first = QMessageBox::question(nullptr, QStringLiteral("Orvel"), QStringLiteral("First?"),
                                                 QMessageBox::Yes | QMessageBox::No);
        const auto second = QMessageBox::question(nullptr, QStringLiteral("Other"), QStringLiteral("Second?"),
                                                  QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(first, QMessageBox::No);
        QCOMPARE(second, QMessageBox::Yes);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
        QCOMPARE(answerer.seen().at(0).text, QStringLiteral("First?"));
        QCOMPARE(answerer.seen().at(1).text, QStringLiteral("Second?"));
        QCOMPARE(answerer.pending(), 0);
    }

    void unknownButtonClosesTheBoxInsteadOfHanging()
    {
        ModalAnswerer answerer;
        // An information box has just an OK button, so this reply matches none; that information()
        // returns at all shows the box was closed.
        answerer.answer(QStringLiteral("Maybe"));
        QMessageBox::information(nullptr, QStringLiteral("Orvel"), QStringLiteral("Hello"));
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().at(0).answer.isEmpty());
    }

    void typesIntoInputsAndGivesFilesTheirPath()
    {
        TestWorkDir dir;
        ModalAnswerer answerer;
        // One queue serves every kind of window here: the two inputs and the file dialog use up
        // these replies in this order.
        answerer.type(QStringLiteral("Weekend"));
        answerer.cancel();
        answerer.chooseFile(dir.filePath(QStringLiteral("backup.sql")));
        bool ok = false;
        QCOMPARE(QInputDialog::getText(nullptr, QStringLiteral("Add profile"), QStringLiteral("Name:"),
                                       QLineEdit::Normal, QString(), &ok),
                 QStringLiteral("Weekend"));
        QVERIFY(ok);
        // ok is still true from the first input, so the check after this call shows that
        // cancelling set it to false.
        QInputDialog::getText(nullptr, QStringLiteral("Rename"), QStringLiteral("Name:"), QLineEdit::Normal,
                              QStringLiteral("x"), &ok);
        QVERIFY(!ok);
        // Qt's own dialog is a widget inside this process, where it can be found and filled in; a
        // native one need not be.
        const QString chosen = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Export"), dir.path(),
                                                            QString(), nullptr, QFileDialog::DontUseNativeDialog);
        QCOMPARE(chosen, dir.filePath(QStringLiteral("backup.sql")));
        QCOMPARE(answerer.seen().size(), 3);
        QCOMPARE(answerer.seen().at(0).kind, QStringLiteral("input"));
        QCOMPARE(answerer.seen().at(0).text, QStringLiteral("Name:"));
        QCOMPARE(answerer.seen().at(2).kind, QStringLiteral("file"));
        QCOMPARE(answerer.seen().at(2).answer, chosen);
    }

    void closesWhatNobodyExpectedWhenAsked()
    {
        ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
        // No reply is queued, so the box counts as unexpected and must still close without a Yes.
        QVERIFY(QMessageBox::question(nullptr, QStringLiteral("Orvel"), QStringLiteral("Surprise?"),
                                      QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes);
        QCOMPARE(answerer.texts(), QStringList { QStringLiteral("Surprise?") });
        QVERIFY(!answerer.seen().at(0).expected);
        QCOMPARE(answerer.seen().at(0).kind, QStringLiteral("box"));
    }

    void capturesOpenedUrls()
    {
        UrlCapture capture;
        // The handler runs within openUrl(), so both URLs are recorded before the count is
        // compared.
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("file:///tmp/help/index.htm"))));
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("http://127.0.0.1/x"))));
        QCOMPARE(capture.urls().size(), 2);
        QCOMPARE(capture.urls().at(0).toString(), QStringLiteral("file:///tmp/help/index.htm"));
    }
};

// The dialogs are widgets and need the QApplication this macro creates.
QTEST_MAIN(TestSupport)
#include "tst_testsupport.moc"
