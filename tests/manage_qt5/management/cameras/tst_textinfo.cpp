// The wizards' first page: two texts as given, two labels left to the style sheet.
#include "textinfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

class TextInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void labelsAndLayout();
};

void TextInfoTest::labelsAndLayout()
{
    const QString title = QStringLiteral("<p><b>Title</b></p>");
    const QString text = QStringLiteral("<p>Body<br>second line</p>");
    QWidget host;
    auto* page = new CTextInfo(title, text);
    auto* hostLayout = new QVBoxLayout(&host);
    hostLayout->addWidget(page);
    QCOMPARE(page->parentWidget(), &host);

    auto* picture = page->findChild<QLabel*>(QStringLiteral("vflb1"));
    auto* separator = page->findChild<QLabel*>(QStringLiteral("vflb4"));
    QVERIFY(picture && separator);
    // Empty: without a style sheet for them only the two texts show.
    QVERIFY(picture->text().isEmpty());
    QVERIFY(separator->text().isEmpty());
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());

    auto* outer = qobject_cast<QHBoxLayout*>(page->layout());
    QVERIFY(outer);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->count(), 2);
    QCOMPARE(outer->itemAt(0)->widget(), static_cast<QWidget*>(picture));
    auto* texts = qobject_cast<QVBoxLayout*>(outer->itemAt(1)->layout());
    QVERIFY(texts);
    QCOMPARE(texts->spacing(), 10);
    QCOMPARE(texts->contentsMargins(), QMargins(10, 10, 10, 0));
    QCOMPARE(texts->count(), 4);
    auto* titleLabel = qobject_cast<QLabel*>(texts->itemAt(0)->widget());
    auto* textLabel = qobject_cast<QLabel*>(texts->itemAt(2)->widget());
    QVERIFY(titleLabel && textLabel);
    QCOMPARE(texts->itemAt(1)->widget(), static_cast<QWidget*>(separator));
    QVERIFY(texts->itemAt(3)->spacerItem());
    QCOMPARE(texts->stretch(3), 10);

    QCOMPARE(titleLabel->text(), title);
    QCOMPARE(titleLabel->textFormat(), Qt::RichText);
    QCOMPARE(titleLabel->contentsMargins(), QMargins(0, 10, 0, 10));
    QCOMPARE(textLabel->text(), text);
    QCOMPARE(textLabel->textFormat(), Qt::RichText);
    QCOMPARE(textLabel->contentsMargins(), QMargins(20, 0, 0, 0));
}

QTEST_MAIN(TextInfoTest)
#include "tst_textinfo.moc"
