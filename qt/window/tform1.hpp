#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "layout/control.hpp"
#include "commands/form_services.hpp"
#include "qt/window/painted_labels.hpp"

class QKeyEvent;
class QLineEdit;
class LiveControls;

// The calculator window, built from the layout table. The picture and the labels are
// drawn by the window itself; the fields and buttons are child widgets named after
// their controls (edt1, btn2, ...).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds every control; the window is not yet visible.
    explicit TForm1(FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The click handlers. Each ignores Sender.
    void btn1Click(QObject* Sender);
    void btn2Click(QObject* Sender);
    void btn3Click(QObject* Sender);
    void edt1Click(QObject* Sender);
    void edt2Click(QObject* Sender);
    void edt3Click(QObject* Sender);
    void edt4Click(QObject* Sender);
    void edt5Click(QObject* Sender);
    void edt6Click(QObject* Sender);
    void edt7Click(QObject* Sender);
    void edt8Click(QObject* Sender);
    void edt9Click(QObject* Sender);
    void edt10Click(QObject* Sender);
    void edt11Click(QObject* Sender);
    void edt12Click(QObject* Sender);

    // The labels the window draws, in painting order.
    const PaintedLabels& Labels() const { return labels_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using HandlerMember = void (TForm1::*)(QObject*);

    void AddField(const layout::Control& control);
    void AddButton(const layout::Control& control);
    void SetUpKeyboardOrder();
    void WireHandlers();
    void RunGuarded(HandlerMember handler, QObject* sender);
    bool MoveFocusByKey(const QObject* focused, const QKeyEvent& key);
    QString ResultText(calc::Field field) const;
    void SetResultText(calc::Field field, const QString& text);

    FormServices services_;
    QImage picture_;
    QPoint pictureAt_;
    PaintedLabels labels_;
    std::array<QLineEdit*, 12> fields_{};
    // The fields and buttons with the layout's control each was made from.
    std::vector<std::pair<const layout::Control*, QWidget*>> widgets_;
    // The fields and buttons in the keyboard order, tab stop or not.
    std::vector<QWidget*> byKeyboardOrder_;
    std::unique_ptr<LiveControls> controls_;
    bool placed_ = false;
};
