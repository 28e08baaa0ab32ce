/*
 * Builds the accessibility tree of a window that paints its labels itself. A factory given to Qt
 * makes a FormAccessible when the window's class name comes up; that object registers one
 * interface per label and numbers these ahead of the real child widgets. Each label interface
 * holds an index into the shared PaintedLabels and reads text and box anew at each call.
 */
#include "qt/window/form_accessible.hpp"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "qt/window/painted_labels.hpp"

namespace {

// One painted label as a childless static text. It has no QObject of its own through which Qt
// could find it, so FormAccessible registers it and keeps its id.
class LabelAccessible : public QAccessibleInterface {
public:
    LabelAccessible(QWidget* form, const PaintedLabels& labels, std::size_t index)
        : form_(form), labels_(labels), index_(index)
    {
    }

    // The QPointer clears itself when the window is destroyed, which makes this false.
    bool isValid() const override { return !form_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        const PaintedLabel& label = labels_.All()[index_];
        switch (kind) {
        case QAccessible::Name:
            return DisplayText(label.text);
        case QAccessible::Description:
            return QString::fromStdU16String(std::u16string(label.control->accessibleDescription));
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!form_)
            return {};
        const QRect box = labels_.All()[index_].box;
        // The box is in the window's coordinates, while accessibility clients expect screen
        // coordinates.
        return QRect(form_->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !form_ || !form_->isVisible();
        return state;
    }

private:
    QPointer<QWidget> form_;
    // Held by reference, so the labels must outlive this interface.
    const PaintedLabels& labels_;
    std::size_t index_;
};

// A Qt accessibility factory is a plain function without state, so its class name and label source
// stand here, one pair for the whole process.
const char* factoryClassName = nullptr;
const PaintedLabels& (*factoryLabelsOf)(QObject*) = nullptr;

QAccessibleInterface* MakeFormAccessible(const QString& key, QObject* object)
{
    if (object && object->isWidgetType() && key == QLatin1String(factoryClassName))
        return new FormAccessible(static_cast<QWidget*>(object), factoryLabelsOf(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

}  // namespace

FormAccessible::FormAccessible(QWidget* form, const PaintedLabels& labels)
    : QAccessibleWidget(form, QAccessible::Window)
{
    // The number of labels is taken once, here; a label added later would get no interface.
    for (std::size_t i = 0; i < labels.All().size(); ++i)
        labelIds_.push_back(QAccessible::registerAccessibleInterface(new LabelAccessible(form, labels, i)));
}

FormAccessible::~FormAccessible()
{
    // With no QObject behind them, these entries do not go away with one and are removed by id.
    for (QAccessible::Id id : labelIds_)
        QAccessible::deleteAccessibleInterface(id);
}

int FormAccessible::childCount() const
{
    return static_cast<int>(labelIds_.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* FormAccessible::child(int index) const
{
    const int labelCount = static_cast<int>(labelIds_.size());
    if (index < 0)
        return nullptr;
    if (index < labelCount)
        return Label(static_cast<std::size_t>(index));
    // With 3 labels, index 4 is the base class's child 1.
    return QAccessibleWidget::child(index - labelCount);
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < labelIds_.size(); ++i)
        if (Label(i) == child)
            return static_cast<int>(i);
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A -1 from the base class must stay -1: with 3 labels, adding the count would turn it into
    // the valid index 2.
    return widgetIndex < 0 ? -1 : widgetIndex + static_cast<int>(labelIds_.size());
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const
{
    // Fields and buttons lie above everything the window draws.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
        return widget;
    for (std::size_t i = labelIds_.size(); i-- > 0;)
        if (Label(i)->rect().contains(x, y))
            return Label(i);
    return nullptr;
}

QAccessibleInterface* FormAccessible::Label(std::size_t index) const
{
    return QAccessible::accessibleInterface(labelIds_.at(index));
}

void InstallFormAccessibleFactory(const char* className, const PaintedLabels& (*labelsOf)(QObject*))
{
    // The first call wins; a later one changes nothing, even with another class name.
    if (factoryClassName)
        return;
    // Both are set before the factory is installed, as the factory reads them. Only the pointer is
    // kept, so the name's characters must stay valid.
    factoryClassName = className;
    factoryLabelsOf = labelsOf;
    QAccessible::installFactory(MakeFormAccessible);
}
