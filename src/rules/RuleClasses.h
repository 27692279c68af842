#pragma once

// Every rule class, by the header that declares it. A rule built in its own
// unit is included here and its placeholder line removed.
#include "rules/RulePlaceholders.h"
#include "rules/RuleKaotaSulud.h"
#include "rules/RuleKaotaUP.h"
#include "rules/RuleKoonda.h"
#include "rules/RuleKorjag.h"
#include "rules/RuleNullAstmesX.h"
#include "rules/RuleNullJagatudXMurd.h"
#include "rules/RuleXAstmesNull.h"
#include "rules/RuleXAstmesYks.h"
#include "rules/RuleXJagatudYks.h"
#include "rules/RuleXJagatudYksMurd.h"
#include "rules/RuleXKordaNull.h"
#include "rules/RuleXKordaYks.h"
#include "rules/RuleXPlussMiinusNull.h"
#include "rules/RuleYksAstmesX.h"
