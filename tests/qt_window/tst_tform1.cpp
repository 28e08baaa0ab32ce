// The calculator window on Qt's offscreen platform, with stand-ins for the shell's dialogs.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <memory>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "layout/layout_table.hpp"
#include "qt/window/desktop_center.hpp"
#include "qt/window/tform1.hpp"
#include "tests/qt_deadline.hpp"

namespace {

// A string_view need not end in a null character, so the length is passed along and the conversion
// stops at the view's end.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The table gives left, top, width and height, which is just what this QRect constructor takes;
// the right edge is then left + width - 1, a rule the pixel loops below depend on.
QRect Box(const layout::Control& control)
{
    return QRect(control.left, control.top, control.width, control.height);
}

// The worked example of the damage formula and its four results.
const std::pair<const char*, const char*> WorkedExample[] = {
    {"edt1", "45"}, {"edt2", "52"},  {"edt3", "2000"}, {"edt4", "10"},   {"edt5", "20"},  {"edt6", "250"},
    {"edt7", "15"}, {"edt8", "20"},  {"edt9", "30"},   {"edt10", "150"}, {"edt11", "10"}, {"edt12", "5"},
};
// The order is that of Results(): lbl17, lbl18, lbl21, lbl29. Both lists must change together,
// since they are compared as whole lists.
const QStringList WorkedResults = {"4383", "5738", "5060", "7337"};

// The limits accept nearly full colour only. A text edge blended half with black, about (0, 128,
// 0), does not count, while (0, 255, 0) does.
bool IsLime(QRgb pixel)
{
    return qGreen(pixel) > 180 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

}  // namespace

// Qt Test runs each private slot as a test, in the order declared here, and a slot whose name ends
// in _data fills the rows for the test of the same name. init() and cleanup() run around every
// row, so each row gets a new window and empty records. The services handed to the window only
// record what they are called with, and the tests then read messages_ and failures_ instead of
// facing a dialog.
class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameIsFixedWithoutMaximize();
    void widgetsStandWhereTheTableSays_data();
    void widgetsStandWhereTheTableSays();
    void fieldsAreWhiteOnBlackWithAPlainBorder();
    void labelsMeasureTheirTextAndKeepTheirPlace_data();
    void labelsMeasureTheirTextAndKeepTheirPlace();
    void noCharacterLacksAGlyph();
    void onlyTheHangulFaceIsDrawnUnhinted();
    void pictureShowsThroughTheLabels();
    void denseScreenGrowsTheWindowButNotThePicture();
    void accessibilityReadsEveryLabelFieldAndButton();
    void placedAtTheCentreOfAllScreens();
    void desktopCenterRule_data();
    void desktopCenterRule();

    void firstFocusIsEdt1WithItsTextSelected();
    void tabWalksTheTabStopsAndSelects();
    void arrowsOnAButtonWalkEveryControl_data();
    void arrowsOnAButtonWalkEveryControl();
    void enterSpaceAndEscape_data();
    void enterSpaceAndEscape();
    void focusedButtonIsDrawnAsDefault();
    void clicksIntoAField_data();
    void clicksIntoAField();
    void typingAndPasting_data();
    void typingAndPasting();

    void resetButtonsKeepResultsAndFocus_data();
    void resetButtonsKeepResultsAndFocus();
    void calculateShowsTheWorkedExample();
    void tooLongResultIsCutAtBothEnds();
    void failuresReachTheErrorDialogAndTheWindowWorksOn_data();
    void failuresReachTheErrorDialogAndTheWindowWorksOn();
    void criticalChanceMessageFindsTheResultsWritten();

private:
    // The result is null when no field has this object name, and the callers use it unchecked, so
    // a name passed here must exist in the window.
    QLineEdit* Field(const char* name) const { return form_->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) const { return form_->findChild<QPushButton*>(name); }
    // The index from IndexOf is used as it comes, so the name must be that of a label. The
    // reference points into the window's own list and must not be kept past cleanup().
    const PaintedLabel& Label(std::string_view name) const
    {
        return form_->Labels().All()[form_->Labels().IndexOf(name)];
    }
    // The texts are copied into the list, so a list stored by a service keeps what the labels
    // showed at that moment, whatever is written to them later.
    QStringList Results() const
    {
        return {Label("lbl17").text, Label("lbl18").text, Label("lbl21").text, Label("lbl29").text};
    }
    // All twelve fields are overwritten, so a test can call this again after spoiling some of them
    // and is back at the known input.
    void TypeWorkedExample()
    {
        for (const auto& [name, text] : WorkedExample)
            Field(name)->setText(QString::fromLatin1(text));
    }
    // Searches the window's direct accessible children by name or by description and gives null
    // when none matches.
    QAccessibleInterface* AccessibleChild(QAccessible::Text kind, const QString& text) const;

    std::unique_ptr<TForm1> form_;
    QStringList messages_;
    // Entry i holds the four results as they stood when messages_[i] arrived; resultsAtFailure_
    // goes with failures_ in the same way.
    QList<QStringList> resultsAtMessage_;
    // Failures are kept as exception_ptr so that a test can rethrow one later and look at its real
    // type.
    std::vector<std::exception_ptr> failures_;
    QList<QStringList> resultsAtFailure_;
};

void TForm1Test::init()
{
    messages_.clear();
    resultsAtMessage_.clear();
    failures_.clear();
    resultsAtFailure_.clear();
    // Both services call Results(), which goes through form_. That pointer is still null while the
    // TForm1 constructor runs, so they can only be called once the assignment below is done.
    FormServices services{
        [this](std::u16string_view text) {
            messages_ << Q(text);
            // The snapshot is taken inside the call, because what the labels show while the
            // message is up may differ from what they show once the calculation has returned.
            resultsAtMessage_ << Results();
        },
        [this](std::exception_ptr failure) {
            failures_.push_back(failure);
            resultsAtFailure_ << Results();
        },
    };
    form_ = std::make_unique<TForm1>(std::move(services));
    // Construction alone must leave the window hidden; showing it is the caller's step.
    QVERIFY(!form_->isVisible());
    form_->show();
    // QApplication::focusWidget() reports a widget only while its window is active, so the focus
    // tests would see null without this wait.
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kDeadlineMs));
}

void TForm1Test::cleanup()
{
    // The window goes before the next init() clears the records, so no service call from an old
    // window can land in the records of a new row.
    form_.reset();
}

void TForm1Test::frameIsFixedWithoutMaximize()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Harnvel v3 - Pellum : Ostrin"));
    QCOMPARE(form_->size(), QSize(758, 476));
    // Minimum and maximum equal to the size leave no room for resizing, whatever the window
    // manager offers.
    QCOMPARE(form_->minimumSize(), QSize(758, 476));
    QCOMPARE(form_->maximumSize(), QSize(758, 476));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
}

// Only fields and buttons get a row, because they are real child widgets. Labels are painted by
// the window and have their own test. Rows hold pointers into layout::Controls, and the row name
// uses data() as a C string, so the table's names must be null-terminated.
void TForm1Test::widgetsStandWhereTheTableSays_data()
{
    QTest::addColumn<const layout::Control*>("control");
    for (const layout::Control& control : layout::Controls)
        if (control.kind == layout::Kind::Field || control.kind == layout::Kind::Button)
            QTest::newRow(control.name.data()) << &control;
}

void TForm1Test::widgetsStandWhereTheTableSays()
{
    QFETCH(const layout::Control*, control);
    QWidget* widget = form_->findChild<QWidget*>(Q(control->name));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), Box(*control));
    // QFontInfo describes the font that was really found, not the one asked for, so a silent
    // substitution for Tahoma fails here.
    QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), 11);
    QCOMPARE(widget->font().bold(), control->font.bold);
    // Tab focus must match the table's tabStop, while the next check wants click focus on every
    // field and button, tab stop or not.
    QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), control->tabStop);
    QVERIFY(widget->focusPolicy() & Qt::ClickFocus);
    // The cast tells the two kinds of row apart: a field is checked for its start text, alignment,
    // length limit and accessible name, and a widget that is not a field must be a button with the
    // table's caption.
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QCOMPARE(field->maxLength(), control->maxLength);
        QCOMPARE(field->accessibleName(), Q(control->accessibleName));
    } else {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), Q(control->caption));
    }
}

// Inside the border the field is black; the border is a plain visible line; the "0" is white.
void TForm1Test::fieldsAreWhiteOnBlackWithAPlainBorder()
{
    for (const layout::Control& control : layout::Controls) {
        if (control.kind != layout::Kind::Field)
            continue;
        QLineEdit* field = Field(control.name.data());
        // A selected "0" is drawn on the highlight colour, which would upset the colour checks;
        // edt1 has its text selected from the start.
        field->deselect();
        const QImage image = field->grab().toImage();
        const int middle = image.height() / 2;
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(image.width() - 3, middle)), QColor(Qt::black));
        // The left edge at mid-height is the reference. The right and top edges must have exactly
        // the same colour, which a raised or sunken border with light and dark sides would not.
        const QRgb border = image.pixel(0, middle);
        QVERIFY2(qGray(border) > 60, control.name.data());
        QCOMPARE(image.pixel(image.width() - 1, middle), border);
        QCOMPARE(image.pixel(image.width() / 2, 0), border);
        // Counts nearly white pixels in the nine columns around the centre, leaving out three rows
        // at top and bottom so that the border cannot count. More than five are needed, enough to
        // show that the centred "0" is there.
        int white = 0;
        for (int x = image.width() / 2 - 4; x <= image.width() / 2 + 4; ++x)
            for (int y = 3; y < image.height() - 3; ++y)
                white += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY2(white > 5, control.name.data());
    }
}

void TForm1Test::labelsMeasureTheirTextAndKeepTheirPlace_data()
{
    QTest::addColumn<const layout::Control*>("control");
    for (const layout::Control& control : layout::Controls)
        if (control.kind == layout::Kind::Label)
            QTest::newRow(control.name.data()) << &control;
}

// Checks text, font, colour and corner against the table first. A label of fixed size must then
// match the table's box exactly, while an auto-sized one is measured against the ink its own text
// leaves.
void TForm1Test::labelsMeasureTheirTextAndKeepTheirPlace()
{
    QFETCH(const layout::Control*, control);
    const PaintedLabel& label = Label(control->name);
    QCOMPARE(label.text, Q(control->caption));
    QCOMPARE(QFontInfo(label.font).family(), QStringLiteral("Tahoma"));
    // The table stores the pixel size as a negative height, so -11 there must come out as 11
    // pixels here.
    QCOMPARE(QFontInfo(label.font).pixelSize(), -control->font.height);
    QCOMPARE(label.font.bold(), control->font.bold);
    const layout::Rgb rgb = layout::ToRgb(control->font.color);
    QCOMPARE(label.color, QColor(rgb.red, rgb.green, rgb.blue));
    QCOMPARE(label.box.topLeft(), QPoint(control->left, control->top));
    if (!control->autoSize) {
        QCOMPARE(label.box.size(), QSize(control->width, control->height));
        return;
    }
    // As high as its lines at the face's pitch: at 96 pixels per inch the design heights hold
    // exactly; on a denser screen the descent's fraction of a pixel may add one.
    const qreal ratio = form_->devicePixelRatioF();
    if (ratio == 1)
        QCOMPARE(label.box.height(), control->height);
    else
        QVERIFY(label.box.height() - control->height >= 0 && label.box.height() - control->height <= 3);
    // As wide as its text, which the label's own drawing, unclipped, shows: no ink outside
    // the box, and ink near its right edge but for trailing spaces. The design width was
    // measured with other faces, so it bounds the result only loosely.
    const QPoint margin(20, 20);
    QImage ink((QSizeF(label.box.size() + QSize(40, 40)) * ratio).toSize(), QImage::Format_RGB32);
    // With the ratio set, the painter works in layout coordinates and the image holds device
    // pixels, as on the screen being tested.
    ink.setDevicePixelRatio(ratio);
    // On a black ground every pixel that is not black counts as ink, faint edge pixels included.
    ink.fill(Qt::black);
    {
        QPainter painter(&ink);
        // The label is copied before it is moved, so the window's own label stays where it is.
        PaintedLabel moved = label;
        moved.box.moveTopLeft(margin);
        DrawLabelText(painter, moved);
    }
    // Starts as a null rectangle. Uniting that with the first ink pixel gives just that pixel, and
    // later ones widen it. If nothing was drawn it stays null, and the contains() check below then
    // fails, since a null rectangle is contained in nothing.
    QRect inked;  // in whole pixels of the layout
    // Each device pixel is divided by the ratio and moved back by the margin: at ratio 2, column
    // 45 becomes int(22.5) - 20 = 2 in the label's own coordinates. Ink left of or above the box
    // comes out negative.
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(ink.pixel(x, y)) > 0)
                inked = inked.united(QRect(int(x / ratio) - margin.x(), int(y / ratio) - margin.y(), 1, 1));
    const QString sizes = QStringLiteral("box %1x%2, ink %3..%4 x %5..%6")
                              .arg(label.box.width()).arg(label.box.height())
                              .arg(inked.left()).arg(inked.right()).arg(inked.top()).arg(inked.bottom());
    QVERIFY2(QRect(QPoint(0, 0), label.box.size()).contains(inked), qPrintable(sizes));
    // A caption may end in a space, which widens the box without leaving ink, so one space's
    // advance is allowed for. With a box 100 wide and a space of 3, the last ink column must be 93
    // or more.
    const int space = QFontMetrics(label.font).horizontalAdvance(QLatin1Char(' '));
    QVERIFY2(inked.right() >= label.box.width() - 4 - space, qPrintable(sizes));
    // The allowance is a quarter of the design width plus 3, so a label designed 40 wide may be
    // off by up to 13.
    QVERIFY2(std::abs(label.box.width() - control->width) <= control->width / 4 + 3, qPrintable(sizes));
}

// Every character of every caption, and every character a result can show, has a glyph in
// Tahoma or in its fallback: nothing is drawn as a box.
void TForm1Test::noCharacterLacksAGlyph()
{
    for (const PaintedLabel& label : form_->Labels().All()) {
        // A label's caption says nothing about the digits and signs it may show later, so a sample
        // of result characters is tried in every label's font as well.
        for (const QString& text : {label.text, QStringLiteral("-0123456789.,E")}) {
            QTextLayout layout(text, label.font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // Glyph index 0 is a font's sign for a missing character.
            for (const QGlyphRun& run : layout.glyphRuns())
                for (quint32 glyph : run.glyphIndexes())
                    QVERIFY2(glyph != 0, qPrintable(Q(label.control->name) + u' ' + run.rawFont().familyName()));
        }
    }
}

// The window draws its Hangul face unhinted and leaves every other face to the user's font
// settings; this machine's settings, like Debian's, hint slightly.
void TForm1Test::onlyTheHangulFaceIsDrawnUnhinted()
{
    const QFont font = Label("lbl1").font;
    // The two characters belong to different faces, so the layout yields two runs with one glyph
    // each, and glyph 0 of a run is the one to compare.
    QTextLayout layout(QStringLiteral("A\uAC00"), font);  // Latin A, Hangul GA
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int faces = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const quint32 glyph = run.glyphIndexes().at(0);
        // The glyph as the same face draws it when asked for that hinting.
        const auto drawn = [&](QFont::HintingPreference hinting) {
            QFont asked = font;
            asked.setFamily(face.familyName());
            asked.setHintingPreference(hinting);
            return QRawFont::fromFont(asked).alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
        };
        // This is the glyph as the window's font really gives it. It is compared with the same
        // glyph drawn under a hinting that is asked for outright.
        const QImage asDrawn = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
        if (face.familyName() == QStringLiteral("Harnvel Hangul")) {
            QCOMPARE(asDrawn, drawn(QFont::PreferNoHinting));
            // The counter-check matters: if both hintings gave the same picture, the comparison
            // above would pass without proving anything.
            QVERIFY(asDrawn != drawn(QFont::PreferVerticalHinting));
        } else {
            QCOMPARE(face.familyName(), QStringLiteral("Tahoma"));
            QCOMPARE(asDrawn, drawn(QFont::PreferVerticalHinting));
            QVERIFY(asDrawn != drawn(QFont::PreferNoHinting));
        }
        ++faces;
    }
    // Guards against a layout in which one face draws both characters, where one of the two
    // branches would never be reached.
    QCOMPARE(faces, 2);
}

void TForm1Test::pictureShowsThroughTheLabels()
{
    // The picture is loaded from the resource on its own, so the window's drawing is compared with
    // the source and not with itself.
    QImage picture(QStringLiteral(":/background.jpg"));
    QCOMPARE(picture.size(), QSize(758, 476));
    // Both images are brought to the same format, so that pixel() values can be compared for exact
    // equality.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage window = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Away from every control the window shows the picture itself.
    for (const QPoint point : {QPoint(3, 3), QPoint(750, 200), QPoint(10, 470), QPoint(740, 400)})
        QCOMPARE(window.pixel(point), picture.pixel(point));

    // A label draws only its text: most of its box still shows the picture.
    for (const PaintedLabel& label : form_->Labels().All()) {
        // Counts the box's pixels that equal the picture. More than a third must: a box of 144 x
        // 25 has 3600 pixels, so at least 1201 have to match. A label that filled its background
        // would fall far short.
        int same = 0;
        for (int y = label.box.top(); y <= label.box.bottom(); ++y)
            for (int x = label.box.left(); x <= label.box.right(); ++x)
                same += window.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
        QVERIFY2(same * 3 > label.box.width() * label.box.height(), label.control->name.data());
    }

    // The start text of lbl29 is enough for this count; no calculation is run first.
    int red = 0;
    const QRect box = Label("lbl29").box;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            red += IsRed(window.pixel(x, y)) ? 1 : 0;
    QVERIFY2(red > 40, "the expected damage is drawn in red");
}

// Qt's own high-DPI scaling grows the whole window on a denser screen (the test runs once
// more with QT_SCALE_FACTOR=2); the picture keeps its natural size in device pixels at the
// top-left corner, with black beyond it.
void TForm1Test::denseScreenGrowsTheWindowButNotThePicture()
{
    const qreal ratio = form_->devicePixelRatioF();
    const QImage picture = QImage(QStringLiteral(":/background.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage shot = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab is in device pixels: 758 x 476 at ratio 1, 1516 x 952 at ratio 2. The geometry
    // checked on the next line is in layout units and stays the same at both.
    QCOMPARE(shot.size(), (QSizeF(758, 476) * ratio).toSize());
    QCOMPARE(Field("edt1")->geometry(), QRect(90, 21, 57, 19));
    // The same coordinates are read in both images near three corners of the picture. Had the
    // picture been scaled with the window, the pixels at the far corners would come from other
    // places in it.
    QCOMPARE(shot.pixel(3, 3), picture.pixel(3, 3));
    QCOMPARE(shot.pixel(755, 4), picture.pixel(755, 4));
    QCOMPARE(shot.pixel(4, 473), picture.pixel(4, 473));
    // At ratio 1 the picture fills the window and there is nothing beyond it to look at. On a
    // denser screen, column 760 is already past its last column, 757.
    if (ratio > 1) {
        QCOMPARE(QColor(shot.pixel(760, 4)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(shot.width() - 4, shot.height() - 4)), QColor(Qt::black));
    }
}

QAccessibleInterface* TForm1Test::AccessibleChild(QAccessible::Text kind, const QString& text) const
{
    // The interface belongs to Qt's accessibility cache, so neither this function nor its callers
    // delete it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    // The first match wins, so a text looked up here should be the only one of its kind among the
    // children.
    for (int i = 0; i < window->childCount(); ++i)
        if (QAccessibleInterface* child = window->child(i); child && child->text(kind) == text)
            return child;
    return nullptr;
}

void TForm1Test::accessibilityReadsEveryLabelFieldAndButton()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    // A screen reader moves both down and up this tree, so each child must be found again at its
    // own index and must name the window as its parent.
    for (int i = 0; i < window->childCount(); ++i) {
        QCOMPARE(window->indexOfChild(window->child(i)), i);
        QCOMPARE(window->child(i)->parent(), window);
    }

    // Goes through the whole layout table, so a control added there is checked here too. The
    // lookup depends on the kind: labels by position, fields by accessible name, buttons by
    // caption.
    for (const layout::Control& control : layout::Controls) {
        switch (control.kind) {
        case layout::Kind::Label: {
            // Captions in the table break lines with CR LF, while the accessible name is expected
            // with a plain line feed.
            const QString name = QString(Q(control.caption)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Looks the label up as a pointer would, by a screen position one pixel inside its
            // top-left corner, which also proves that the window's hit test knows its painted
            // labels.
            QAccessibleInterface* label = window->childAt(form_->mapToGlobal(QPoint(control.left + 1, control.top + 1)).x(),
                                                          form_->mapToGlobal(QPoint(control.left + 1, control.top + 1)).y());
            QVERIFY2(label, control.name.data());
            QCOMPARE(label->text(QAccessible::Name), name);
            QCOMPARE(label->role(), QAccessible::StaticText);
            QCOMPARE(label->rect().topLeft(), form_->mapToGlobal(QPoint(control.left, control.top)));
            // For a label with a description, the search by that description must lead to the very
            // same interface as the lookup by position.
            if (!control.accessibleDescription.empty())
                QCOMPARE(AccessibleChild(QAccessible::Description, Q(control.accessibleDescription)), label);
            break;
        }
        case layout::Kind::Field: {
            QAccessibleInterface* field = AccessibleChild(QAccessible::Name, Q(control.accessibleName));
            QVERIFY2(field, control.name.data());
            QCOMPARE(field->role(), QAccessible::EditableText);
            QVERIFY(field->textInterface());
            QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                     QStringLiteral("0"));
            break;
        }
        case layout::Kind::Button: {
            QAccessibleInterface* button = AccessibleChild(QAccessible::Name, Q(control.caption));
            QVERIFY2(button, control.name.data());
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            break;
        }
        // The picture has no text or action to check.
        case layout::Kind::Picture:
            break;
        }
    }

    // Pressing a button through accessibility runs its command (Qt animates the click first).
    Field("edt3")->setText(QStringLiteral("77"));
    // The caption is that of the button that resets every field, so edt3 must go from 77 back to
    // 0.
    AccessibleChild(QAccessible::Name, QStringLiteral("전체 초기화"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press takes effect only after the click animation, so the check keeps the event loop
    // running and repeats until the text changes or the deadline passes.
    QTRY_COMPARE_WITH_TIMEOUT(Field("edt3")->text(), QStringLiteral("0"), kDeadlineMs);
}

void TForm1Test::placedAtTheCentreOfAllScreens()
{
    // The outer frame is what gets centred, so both the position and the size are taken with the
    // title bar and borders included.
    QCOMPARE(form_->frameGeometry().topLeft(), DesktopCenter(AllScreensRect(), form_->frameGeometry().size()));
}

void TForm1Test::desktopCenterRule_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");

    // Each half is cut to a whole number before subtracting: vertically 1080 / 2 - 515 / 2 = 540 -
    // 257 = 283. Halving the difference instead, 565 / 2, would give 282.
    QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << QSize(774, 515) << QPoint(573, 283);
    QTest::newRow("odd sizes drop each half's fraction") << QRect(0, 0, 1025, 769) << QSize(775, 515)
                                                         << QPoint(512 - 387, 384 - 257);
    QTest::newRow("two screens side by side, across the seam")
        << QRect(0, 0, 3840, 1080) << QSize(774, 515) << QPoint(1920 - 387, 540 - 257);
    // The desktop's own left edge is part of the sum: -1280 + 1600 - 387 = -67, so a negative
    // position is a proper result when a screen lies left of the primary.
    QTest::newRow("screen left of the primary") << QRect(-1280, 0, 3200, 1024) << QSize(774, 515)
                                                << QPoint(-1280 + 1600 - 387, 512 - 257);
    // Centring would give 320 - 387 = -67 and 240 - 257 = -17. Both are held at the desktop's
    // top-left corner, so the title bar stays within reach.
    QTest::newRow("window larger than the desktop") << QRect(0, 0, 640, 480) << QSize(774, 515) << QPoint(0, 0);
    // The limit is the desktop's own corner and not zero: -100 + 320 - 387 = -167 is raised to
    // -100, and -50 + 240 - 257 = -67 to -50.
    QTest::newRow("larger, desktop not at the origin")
        << QRect(-100, -50, 640, 480) << QSize(774, 515) << QPoint(-100, -50);
}

void TForm1Test::desktopCenterRule()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(DesktopCenter(desktop, outer), expected);
}

void TForm1Test::firstFocusIsEdt1WithItsTextSelected()
{
    QCOMPARE(QApplication::focusWidget(), Field("edt1"));
    QCOMPARE(Field("edt1")->selectedText(), QStringLiteral("0"));
}

void TForm1Test::tabWalksTheTabStopsAndSelects()
{
    // The tab order is not the numeric one: edt3 comes after edt5, and edt9 and edt10 before edt7.
    // btn1 and btn3 are missing because Tab does not stop there. The closing edt1 shows that the
    // walk wraps.
    const QStringList walk = {"edt2", "edt4",  "edt5",  "edt3", "edt6", "edt9", "edt10",
                              "edt7", "edt8",  "edt11", "edt12", "btn2", "edt1"};
    // With three characters in every field, a selection of the whole text can be told from a
    // partial one.
    for (QLineEdit* field : form_->findChildren<QLineEdit*>())
        field->setText(QStringLiteral("123"));
    Field("edt1")->setFocus();

    for (const QString& next : walk) {
        // The key goes to whichever widget has the focus at that moment, so each step starts where
        // the one before it ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(field->selectedText(), QStringLiteral("123"));
    }
    // Back from edt1: btn2, edt12, ... edt2, and edt1 again.
    for (qsizetype i = walk.size() - 2; i >= -1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), i >= 0 ? walk[i] : QStringLiteral("edt1"));
    }
}

// On a button the arrows follow btn2, btn3, btn1 and then edt1, so they also reach the buttons
// that Tab passes over. Right and Down go forward, Left and Up go back.
void TForm1Test::arrowsOnAButtonWalkEveryControl_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    QTest::newRow("right from btn2") << "btn2" << int(Qt::Key_Right) << "btn3";
    QTest::newRow("down from btn3") << "btn3" << int(Qt::Key_Down) << "btn1";
    QTest::newRow("right from btn1 wraps") << "btn1" << int(Qt::Key_Right) << "edt1";
    QTest::newRow("left from btn1") << "btn1" << int(Qt::Key_Left) << "btn3";
    QTest::newRow("up from btn3") << "btn3" << int(Qt::Key_Up) << "btn2";
    QTest::newRow("left from btn2") << "btn2" << int(Qt::Key_Left) << "edt12";
    QTest::newRow("in a field the caret moves") << "edt1" << int(Qt::Key_Right) << "edt1";
}

void TForm1Test::arrowsOnAButtonWalkEveryControl()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    for (QLineEdit* field : form_->findChildren<QLineEdit*>())
        field->setText(QStringLiteral("42"));
    QWidget* start = form_->findChild<QWidget*>(from);
    start->setFocus();
    // Makes sure the focus really reached the start widget, since otherwise the key press would
    // test something else.
    QCOMPARE(QApplication::focusWidget(), start);

    QTest::keyClick(start, Qt::Key(key));

    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // The whole text must be selected only where the arrow moved the focus into a field. In the
    // row that stays in edt1 the arrow just moves the caret.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()); field && from != to)
        QCOMPARE(field->selectedText(), QStringLiteral("42"));
}

// Every field starts at 7, so the two expected texts show which command ran: 0 and 0 for a reset
// of everything, 7 and 0 for a reset that spares edt1, and 7 and 7 when the key did nothing.
void TForm1Test::enterSpaceAndEscape_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("edt1After");
    QTest::addColumn<QString>("edt3After");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter on btn1 resets all") << "btn1" << int(Qt::Key_Return) << none << "0" << "0";
    QTest::newRow("keypad Enter on btn1") << "btn1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "0" << "0";
    QTest::newRow("Space on btn3 keeps the weapon") << "btn3" << int(Qt::Key_Space) << none << "7" << "0";
    QTest::newRow("Enter in a field") << "edt1" << int(Qt::Key_Return) << none << "7" << "7";
    QTest::newRow("Escape in a field") << "edt3" << int(Qt::Key_Escape) << none << "7" << "7";
    QTest::newRow("Escape on a button") << "btn1" << int(Qt::Key_Escape) << none << "7" << "7";
    QTest::newRow("Shift+Enter on a button") << "btn1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "7"
                                             << "7";
}

void TForm1Test::enterSpaceAndEscape()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, edt1After);
    QFETCH(QString, edt3After);
    for (QLineEdit* field : form_->findChildren<QLineEdit*>())
        field->setText(QStringLiteral("7"));
    QWidget* target = form_->findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(Field("edt1")->text(), edt1After);
    QCOMPARE(Field("edt3")->text(), edt3After);
    // None of the keys may start a calculation, not even Enter in a field, so the results stay at
    // their start value.
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    QVERIFY(messages_.isEmpty());
    QVERIFY(failures_.empty());
    QCOMPARE(QApplication::focusWidget(), target);
}

// The default mark must follow the focus: for each focused button all three are checked, so
// exactly one carries it. Once a field has the focus, none does.
void TForm1Test::focusedButtonIsDrawnAsDefault()
{
    for (const char* name : {"btn1", "btn2", "btn3"}) {
        Button(name)->setFocus();
        for (const char* other : {"btn1", "btn2", "btn3"})
            QCOMPARE(Button(other)->isDefault(), qstrcmp(name, other) == 0);
    }
    Field("edt5")->setFocus();
    for (const char* name : {"btn1", "btn2", "btn3"})
        QVERIFY(!Button(name)->isDefault());
}

// Qt Test stores row values as QVariant, so a type used as a column has to be declared as a
// metatype, and that must be done outside the class and its functions.
enum class Mouse { Click, DragOut, Right, Middle, DoubleClick };
Q_DECLARE_METATYPE(Mouse)

void TForm1Test::clicksIntoAField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Mouse>("mouse");
    QTest::addColumn<QString>("selected");

    // The first rows fix the rule for a plain left click: the whole text ends up selected, whether
    // or not the field had the focus before.
    QTest::newRow("click into another field") << "edt3" << "1234" << Mouse::Click << "1234";
    QTest::newRow("click into the focused field") << "edt1" << "1234" << Mouse::Click << "1234";
    QTest::newRow("drag out of the focused field") << "edt1" << "1234" << Mouse::DragOut << "234";
    QTest::newRow("drag out of another field") << "edt3" << "1234" << Mouse::DragOut << "234";
    // Right and middle clicks leave the focused field unselected, but select everything when they
    // bring the focus to another field.
    QTest::newRow("right button into the focused field") << "edt1" << "1234" << Mouse::Right << "";
    QTest::newRow("middle button into the focused field") << "edt1" << "1234" << Mouse::Middle << "";
    QTest::newRow("middle button into another field") << "edt3" << "1234" << Mouse::Middle << "1234";
    QTest::newRow("right button into another field") << "edt3" << "1234" << Mouse::Right << "1234";
    QTest::newRow("double-click selects a word") << "edt9" << "ab cd" << Mouse::DoubleClick << "cd";
}

// Each case presses at the caret place after the first character (the second word for a
// double-click) of a field whose caret stands there, unselected.
void TForm1Test::clicksIntoAField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(Mouse, mouse);
    QFETCH(QString, selected);
    QLineEdit* edit = Field(field.toLatin1().constData());
    edit->setText(text);
    // The caret is put where the press should land only to ask for its place on screen. For "ab
    // cd" that is position 4, between c and d, so the double-click hits the second word.
    edit->setCursorPosition(mouse == Mouse::DoubleClick ? int(text.size()) - 1 : 1);
    const QPoint at(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), edit->height() / 2);
    // Undoes the measuring step: every row starts with nothing selected and the caret after the
    // first character.
    edit->deselect();
    edit->setCursorPosition(1);

    switch (mouse) {
    case Mouse::Click:
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        break;
    case Mouse::DragOut: {
        // The release point lies 30 pixels past the right edge, so the drag has to keep working
        // outside the field. From caret place 1 it takes in "234".
        const QPoint outside(edit->width() + 30, edit->height() / 2);
        QTest::mousePress(edit, Qt::LeftButton, {}, at);
        // A move event changes no button, hence NoButton first. The left button in the held state
        // after it is what makes the move a drag.
        QMouseEvent drag(QEvent::MouseMove, outside, edit->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drag);
        QTest::mouseRelease(edit, Qt::LeftButton, {}, outside);
        break;
    }
    case Mouse::Right:
        // The field's own context menu opens; close it as a user would.
        QTimer::singleShot(0, [] {
            // With no popup open there is nothing to close, and the checks after the switch go on
            // as usual.
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        // The timer is already armed at this point, so the closing is waiting as soon as events
        // are processed again.
        QTest::mouseClick(edit, Qt::RightButton, {}, at);
        break;
    case Mouse::Middle:
        QTest::mouseClick(edit, Qt::MiddleButton, {}, at);
        break;
    case Mouse::DoubleClick:
        QTest::mouseDClick(edit, Qt::LeftButton, {}, at);
        break;
    }

    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
    // Only the plain click promises where the caret ends: after the last character, not where the
    // pointer was.
    if (mouse == Mouse::Click)
        QCOMPARE(edit->cursorPosition(), int(text.size()));
    QCOMPARE(QApplication::focusWidget(), edit);
}

// The four ways text can reach a field differ in what they pass through: key events, with or
// without modifiers, the clipboard, and an input method's commit.
enum class Input { Type, TypeWithAltGr, Paste, Compose };
Q_DECLARE_METATYPE(Input)

void TForm1Test::typingAndPasting_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The limits differ by field: five characters in edt1 and edt9, six in edt3, four in edt7 and
    // edt12. What goes past the limit is dropped and the start is kept.
    QTest::newRow("a sixth digit into edt1") << "edt1" << Input::Type << "123456" << "12345";
    QTest::newRow("six digits into edt3") << "edt3" << Input::Type << "1234567" << "123456";
    QTest::newRow("four digits into edt7") << "edt7" << Input::Type << "12345" << "1234";
    QTest::newRow("four digits into edt12") << "edt12" << Input::Type << "99999" << "9999";
    // Refused characters are skipped one by one and the digits around them still go in, so "-1.5a"
    // leaves "15".
    QTest::newRow("sign, point and letter refused") << "edt10" << Input::Type << "-1.5a" << "15";
    QTest::newRow("a character typed with AltGr refused") << "edt4" << Input::TypeWithAltGr << "@" << "";
    QTest::newRow("edt9 takes any character") << "edt9" << Input::Type << "-1.5a" << "-1.5a";
    QTest::newRow("edt9 takes five") << "edt9" << Input::Type << "abcdefg" << "abcde";
    // Pasted text keeps characters that typing refuses, and only the length limit applies. This is
    // how text that is not a number can get into a digits-only field.
    QTest::newRow("pasting is not filtered") << "edt1" << Input::Paste << "-1.5" << "-1.5";
    QTest::newRow("pasting is capped") << "edt7" << Input::Paste << "abcdef" << "abcd";
    QTest::newRow("pasting into edt9") << "edt9" << Input::Paste << "12,5%" << "12,5%";
    QTest::newRow("composed Hangul refused") << "edt2" << Input::Compose << "가" << "";
    QTest::newRow("composed digits taken") << "edt2" << Input::Compose << "12" << "12";
    QTest::newRow("composed Hangul into edt9") << "edt9" << Input::Compose << "가" << "가";
}

// Each case starts from the field's "0" selected, so the first character replaces it.
void TForm1Test::typingAndPasting()
{
    QFETCH(QString, field);
    QFETCH(Input, input);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QLineEdit* edit = Field(field.toLatin1().constData());
    edit->setFocus();
    edit->selectAll();

    switch (input) {
    case Input::Type:
        // The first accepted key replaces the selected "0". Were the selection lost, the old 0
        // would stay and take up a place under the length limit.
        QTest::keyClicks(edit, text);
        break;
    case Input::TypeWithAltGr:
        // Some keyboard set-ups report AltGr as Ctrl+Alt.
    {
        // The field is emptied first, so a refused character leaves it empty and an accepted one
        // would stand out. The composing case below does the same.
        edit->del();
        QKeyEvent altGr(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, text);
        QApplication::sendEvent(edit, &altGr);
        break;
    }
    case Input::Paste:
        QApplication::clipboard()->setText(text);
        // The real shortcut is used, so the text takes the same way as a user's paste and replaces
        // the selected "0".
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::Compose: {
        edit->del();
        // An input method hands over finished text as a commit string in such an event. No key
        // event is involved, so a filter on keys alone would not see it.
        QInputMethodEvent event(QString(), {});
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
        break;
    }
    }
    QCOMPARE(edit->text(), expected.isEmpty() ? QString() : expected);
}

void TForm1Test::resetButtonsKeepResultsAndFocus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("keepsWeapon");
    QTest::newRow("btn1 resets all") << "btn1" << false;
    QTest::newRow("btn3 keeps the weapon") << "btn3" << true;
}

void TForm1Test::resetButtonsKeepResultsAndFocus()
{
    QFETCH(QString, button);
    QFETCH(bool, keepsWeapon);
    TypeWorkedExample();
    // Calculating first gives the labels values other than 0, so that a reset that wrongly cleared
    // the results would be noticed.
    QTest::mouseClick(Button("btn2"), Qt::LeftButton);
    QCOMPARE(Results(), WorkedResults);
    // A field already showing "0" is left as it is, caret included.
    Field("edt4")->setText(QStringLiteral("0"));
    // The caret is the witness here: setting a text moves it to the end, so a reset that wrote "0"
    // over "0" would leave it at 1 and not at 0.
    Field("edt4")->setCursorPosition(0);
    Field("edt6")->setFocus();

    QTest::mouseClick(Button(button.toLatin1().constData()), Qt::LeftButton);

    // The click itself moves the focus from edt6 to the button, and the reset must leave it there.
    QCOMPARE(QApplication::focusWidget()->objectName(), button);
    QCOMPARE(Results(), WorkedResults);
    QCOMPARE(Field("edt1")->text(), keepsWeapon ? QStringLiteral("45") : QStringLiteral("0"));
    QCOMPARE(Field("edt2")->text(), keepsWeapon ? QStringLiteral("52") : QStringLiteral("0"));
    for (const char* name : {"edt3", "edt5", "edt6", "edt7", "edt8", "edt9", "edt10", "edt11", "edt12"})
        QCOMPARE(Field(name)->text(), QStringLiteral("0"));
    QCOMPARE(Field("edt4")->cursorPosition(), 0);

    // Enter repeats the reset on the button that kept the focus.
    Field("edt3")->setText(QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Field("edt3")->text(), QStringLiteral("0"));
}

void TForm1Test::calculateShowsTheWorkedExample()
{
    TypeWorkedExample();
    QTest::mouseClick(Button("btn2"), Qt::LeftButton);

    QCOMPARE(Results(), WorkedResults);
    // 30 lies within the range allowed for edt9, so the calculation leaves the field's text alone.
    QCOMPARE(Field("edt9")->text(), QStringLiteral("30"));
    QVERIFY(messages_.isEmpty());
    QVERIFY(failures_.empty());
    // The result labels are found by their accessible description, and the name must follow the
    // text that was just written rather than the caption they started with.
    QCOMPARE(AccessibleChild(QAccessible::Description, QStringLiteral("최소 데미지 결과"))->text(QAccessible::Name),
             QStringLiteral("4383"));
    QCOMPARE(AccessibleChild(QAccessible::Description, QStringLiteral("1회 공격시 기대 평균 데미지 결과"))
                 ->text(QAccessible::Name),
             QStringLiteral("7337"));

    // Tab to the calculate button and press Space: the same results again.
    Field("edt12")->setFocus();
    QTest::keyClick(Field("edt12"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Button("btn2"));
    // edt6 goes from 250 down to 200 before Space is pressed, so results that differ from the
    // example prove that the key ran a new calculation.
    Field("edt6")->setText(QStringLiteral("200"));
    QTest::keyClick(Button("btn2"), Qt::Key_Space);
    QVERIFY(Results() != WorkedResults);
    QVERIFY(failures_.empty());
}

// A result wider than its box stays centred in it and loses both ends; nothing spills out.
void TForm1Test::tooLongResultIsCutAtBothEnds()
{
    // The first eight fields hold as many nines as fit, while the last four keep the chance in
    // range and the calculation from failing, so the results are very long but still valid.
    const std::pair<const char*, const char*> huge[] = {
        {"edt1", "99999"}, {"edt2", "99999"}, {"edt3", "999999"}, {"edt4", "99999"},
        {"edt5", "99999"}, {"edt6", "99999"}, {"edt7", "9999"},   {"edt8", "9999"},
        {"edt9", "30"},    {"edt10", "150"},  {"edt11", "0"},     {"edt12", "0"},
    };
    for (const auto& [name, text] : huge)
        Field(name)->setText(QString::fromLatin1(text));
    // The picture before the calculation is needed to tell a spill of text from the background.
    const QImage before = form_->grab().toImage();
    QTest::mouseClick(Button("btn2"), Qt::LeftButton);
    // A result this large appears with fifteen significant digits and an exponent, which is too
    // wide for its box.
    QCOMPARE(Label("lbl17").text, QStringLiteral("2.03975318452836E16"));
    QCOMPARE(Label("lbl29").text, QStringLiteral("2.95764211756612E16"));
    const QImage after = form_->grab().toImage();

    // Each result has its own text colour, so the matching colour test travels with the label's
    // name and its expected box.
    struct Result {
        const char* name;
        QRect box;
        bool (*inColour)(QRgb);
    };
    for (const Result& result : {Result{"lbl17", {101, 253, 144, 25}, IsLime}, Result{"lbl29", {461, 306, 229, 36}, IsRed}}) {
        const QRect box = result.box;
        const char* name = result.name;
        // The box must keep its size and place although the text in it has grown.
        QCOMPARE(Label(name).box, box);
        const auto inkInColumn = [&](int x) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                if (result.inColour(after.pixel(x, y)))
                    return true;
            return false;
        };
        // Two columns are tried at each end, since a cut may fall into the gap between two
        // characters and leave the outermost column without ink.
        QVERIFY2(inkInColumn(box.left()) || inkInColumn(box.left() + 1), name);
        QVERIFY2(inkInColumn(box.right()) || inkInColumn(box.right() - 1), name);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // The columns just outside must be unchanged: for lbl17, which covers columns 101 to
            // 244, these are 100 and 245.
            QCOMPARE(after.pixel(box.left() - 1, y), before.pixel(box.left() - 1, y));
            QCOMPARE(after.pixel(box.right() + 1, y), before.pixel(box.right() + 1, y));
        }
    }
}

void TForm1Test::failuresReachTheErrorDialogAndTheWindowWorksOn_data()
{
    // A row lists only what changes against the worked example. largest leaves out edt9, which
    // therefore stays at 30.
    QTest::addColumn<QStringList>("texts");  // name, text, name, text, ... over the worked example
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("results");

    const QStringList largest = {"edt1", "99999", "edt2", "99999", "edt3", "999999", "edt4", "99999",
                                 "edt5", "99999", "edt6", "99999", "edt7", "9999",   "edt8", "9999",
                                 "edt10", "99999", "edt11", "9999", "edt12", "9999"};
    // The empty edt1 stops the calculation before anything is written, so the earlier results stay
    // and the 150 in edt9 is still there afterwards.
    QTest::newRow("empty edt1, edt9 above 100 left alone")
        << QStringList{"edt1", "", "edt9", "150"} << "EConvertError" << "'' is not a valid floating point value"
        << WorkedResults;
    QTest::newRow("every field at its largest") << largest << "EInvalidOp" << "Invalid floating point operation"
                                                << WorkedResults;
    // The pairs added at the end replace the nines in edt1 and edt4 with 0. The minimum can then
    // be written as 0 before the failure, while the other three results still come from the
    // earlier calculation.
    QTest::newRow("minimum written before the maximum fails")
        << (largest + QStringList{"edt1", "0", "edt4", "0"}) << "EInvalidOp" << "Invalid floating point operation"
        << QStringList{"0", "5738", "5060", "7337"};
    // "1e999" is five characters long and so fits the limit of edt1 and edt2, but its value is
    // beyond the largest double, about 1.8e308.
    QTest::newRow("pasted exponent beyond a double") << QStringList{"edt1", "1e999", "edt2", "1e999"} << "EOverflow"
                                                     << "Floating point overflow" << WorkedResults;
}

// A failure that leaves the calculation reaches the error dialog as itself, with every text
// written before it in place, and the calculator works on.
void TForm1Test::failuresReachTheErrorDialogAndTheWindowWorksOn()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, results);
    TypeWorkedExample();
    // A good calculation comes first, so the labels hold known values and any text written before
    // the failure can be told from an old one.
    QTest::mouseClick(Button("btn2"), Qt::LeftButton);
    QCOMPARE(Results(), WorkedResults);
    QMap<QString, QString> typed;  // a later pair wins, as typing again would
    // Texts come in pairs of name and value, and the condition i + 1 < size() keeps a name without
    // a value from being read past the end.
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
        typed[texts[i]] = texts[i + 1];
    for (auto at = typed.cbegin(); at != typed.cend(); ++at)
        Field(at.key().toLatin1().constData())->setText(at.value());

    QTest::mouseClick(Button("btn2"), Qt::LeftButton);

    QCOMPARE(failures_.size(), 1u);
    // Rethrowing is the way to get at the type behind an exception_ptr. Anything other than
    // calc::Exception ends in the second handler and fails the test.
    try {
        std::rethrow_exception(failures_.front());
    } catch (const calc::Exception& error) {
        QCOMPARE(QString::fromLatin1(error.ClassName()), kind);
        QCOMPARE(Q(error.Message()), message);
    } catch (...) {
        QFAIL("the failure must reach the dialog as the calculation's own error");
    }
    // The results must be the same when the failure was reported and after the click has returned,
    // so nothing is written in between.
    QCOMPARE(resultsAtFailure_.front(), results);
    QCOMPARE(Results(), results);
    QVERIFY(messages_.isEmpty());
    // What was typed must survive the failure, so that a user can correct it.
    for (auto at = typed.cbegin(); at != typed.cend(); ++at)
        QCOMPARE(Field(at.key().toLatin1().constData())->text(), at.value());

    // The calculator works on.
    TypeWorkedExample();
    QTest::mouseClick(Button("btn2"), Qt::LeftButton);
    // The count is still one, so the second calculation went through without a new failure.
    QCOMPARE(failures_.size(), 1u);
    QCOMPARE(Results(), WorkedResults);
    QTest::mouseClick(Button("btn1"), Qt::LeftButton);
    QCOMPARE(Field("edt1")->text(), QStringLiteral("0"));
}

void TForm1Test::criticalChanceMessageFindsTheResultsWritten()
{
    TypeWorkedExample();
    // setText() skips the key handling, and edt9 would take letters from the keyboard as well, so
    // a user can bring about the same state.
    Field("edt9")->setText(QStringLiteral("abc"));

    QTest::mouseClick(Button("btn2"), Qt::LeftButton);

    QCOMPARE(messages_, QStringList{QStringLiteral("극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.")});
    // The first three results are in place while the message is shown, and lbl29 still has the "0"
    // of a new window. The next check finds the same afterwards, so the calculation stops at the
    // message.
    QCOMPARE(resultsAtMessage_.front(), QStringList({"4383", "5738", "5060", "0"}));
    QCOMPARE(Results(), QStringList({"4383", "5738", "5060", "0"}));
    QCOMPARE(Field("edt9")->text(), QStringLiteral("abc"));
    // A bad chance value is reported as a message and not as an exception, so the two services
    // must not both be called for it.
    QVERIFY(failures_.empty());
}

// Supplies a main() that creates the QApplication and runs the slots. The .moc file is included
// after it because a class with Q_OBJECT declared in a source file needs its generated code in
// that same file.
QTEST_MAIN(TForm1Test)
#include "tst_tform1.moc"
