#pragma once

#include "Rx/Weakly.h"

#include <QObject>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace ui {

// The weak guard for Qt objects (views, cells, controls), built as rx::weakly: `body` called with
// the object, then the call's arguments, while it is whole; once its destruction has begun (a base
// class ending its subscriptions) or Qt has destroyed it, the call does nothing and gives back the
// empty result.
//     drive(ui::weakly(this, [](MyView& self, bool show) { self.setExpanded(show); }))
template <class Object, class Body, class = std::enable_if_t<std::is_base_of_v<QObject, Object>>>
auto weakly(Object* object, Body body)
{
    auto lock = [guarded = QPointer<QObject>(object)] { return dynamic_cast<Object*>(guarded.data()); };
    return rx::Guarded<decltype(lock), Body>(std::move(lock), std::move(body));
}

}  // namespace ui
