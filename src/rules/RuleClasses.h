#pragma once

// Every rule class, by the header that declares it. A rule built in its own
// unit is included here and its placeholder line removed.
#include "rules/RulePlaceholders.h"
#include "rules/RuleKaotaUP.h"
#include "rules/RuleKoonda.h"
#include "rules/RuleKorjag.h"
#include "rules/RuleJagaPooled.h"
#include "rules/RuleLiidaPooltele.h"
#include "rules/RuleLiikmedTeiselePoolele.h"
#include "rules/RuleVahetaPooled.h"
