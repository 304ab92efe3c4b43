#pragma once

#include "App/Shared/UI/Views/LoungeImageBrowserViewModelType.h"
#include "App/Shared/UI/Views/LoungeTitleViewModelType.h"
#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalViewModelType.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeBottomViewModelType.h"
#include "App/UI/LoungeDetails/LoungeLocationView/LoungeLocationViewModelType.h"
#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursViewModelType.h"

#include "Domain/Entity/LoungeFacility.h"

#include "Rx/Subjects/Variable.h"

#include <string>
#include <vector>

namespace app {

// The lounge screen's model: one object serves every section through its own interface. The
// conditions and facilities sections build their models from the two variables below.
class LoungeDetailsViewModelType : public LoungeTitleViewModelType,
                                   public LoungeImageBrowserViewModelType,
                                   public LoungeOpeningHoursViewModelType,
                                   public LoungeLocationViewModelType,
                                   public LoungeAdditionalViewModelType,
                                   public LoungeBottomViewModelType {
public:
    virtual const rx::Variable<std::string>& conditionDescription() const = 0;
    virtual const rx::Variable<std::vector<domain::LoungeFacility>>& facilities() const = 0;
};

}  // namespace app
