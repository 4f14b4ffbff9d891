#include "line/cable/check_memo.h"

const ChosenCableCheck& CheckMemo::Check(const LineState& line, const CableChoice& choice,
                                         const Installation& installation, const WiringPlan& plan)
{
    if (asked_ && asked_->Line == line && asked_->Choice == choice && asked_->Laid == installation &&
        asked_->Plan == plan)
        return check_;
    asked_.reset();
    check_ = CheckChosenCables(line, choice, installation, plan);
    asked_ = std::make_unique<Asked>(Asked{line, choice, installation, plan});
    return check_;
}
