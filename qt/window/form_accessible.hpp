#pragma once

#include <QAccessibleWidget>
#include <vector>

class PaintedLabels;
class QWidget;

// Assistive technology sees the labels the window draws itself as static texts of its
// own, ahead of the fields and buttons: each label's text is its name, and a result
// label's description says what it shows.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(QWidget* form, const PaintedLabels& labels);
    ~FormAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* Label(std::size_t index) const;

private:
    std::vector<QAccessible::Id> labelIds_;
};

// Lets Qt build a FormAccessible for a window whose class is named className.
// The window hands out its labels through labelsOf.
void InstallFormAccessibleFactory(const char* className, const PaintedLabels& (*labelsOf)(QObject*));
