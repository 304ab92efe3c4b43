/*
 * Holds a terminal row's name and tap action as values fixed at construction. The name is returned
 * by reference to the stored string and the action as a copy. Nothing here changes either one
 * after the constructor.
 */
#pragma once

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <string>

namespace app {

// One terminal row: its name and what a tap on it does.
class TerminalsListCellViewModelType {
public:
    virtual ~TerminalsListCellViewModelType() = default;
    virtual const std::string& title() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> action() const = 0;
};

class TerminalsListCellViewModel final : public TerminalsListCellViewModelType {
public:
    TerminalsListCellViewModel(std::string title, rx::Action<rx::Unit, rx::Unit> action)
        : title_(std::move(title)), action_(std::move(action))
    {
    }

    const std::string& title() const override { return title_; }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }

private:
    std::string title_;
    rx::Action<rx::Unit, rx::Unit> action_;
};

}  // namespace app
