#pragma once

#include "layout/control.hpp"

namespace commands {

// The member of a window class that a control's click is bound to, or null for a control
// with no handler. Every front end's window names its fifteen handlers alike; only the
// type of Sender is its toolkit's.
template <class Form, class Sender>
auto HandlerFor(layout::Handler handler) -> void (Form::*)(Sender)
{
    using layout::Handler;
    switch (handler) {
    case Handler::none: return nullptr;
    case Handler::btn1Click: return &Form::btn1Click;
    case Handler::btn2Click: return &Form::btn2Click;
    case Handler::btn3Click: return &Form::btn3Click;
    case Handler::edt1Click: return &Form::edt1Click;
    case Handler::edt2Click: return &Form::edt2Click;
    case Handler::edt3Click: return &Form::edt3Click;
    case Handler::edt4Click: return &Form::edt4Click;
    case Handler::edt5Click: return &Form::edt5Click;
    case Handler::edt6Click: return &Form::edt6Click;
    case Handler::edt7Click: return &Form::edt7Click;
    case Handler::edt8Click: return &Form::edt8Click;
    case Handler::edt9Click: return &Form::edt9Click;
    case Handler::edt10Click: return &Form::edt10Click;
    case Handler::edt11Click: return &Form::edt11Click;
    case Handler::edt12Click: return &Form::edt12Click;
    }
    return nullptr;
}

}  // namespace commands
