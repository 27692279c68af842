#pragma once

// Every rule class, by the header that declares it. A rule built in its own
// unit is included here and its placeholder line removed.
#include "rules/RulePlaceholders.h"
#include "rules/RuleArvAstend.h"
#include "rules/RuleArvKordaMurd.h"
#include "rules/RuleAsteKorJag.h"
#include "rules/RuleAvaSulud.h"
#include "rules/RuleHarToKym.h"
#include "rules/RuleKaotaUP.h"
#include "rules/RuleKoonda.h"
#include "rules/RuleKorJagAste.h"
#include "rules/RuleKorjag.h"
#include "rules/RuleKorrutHulkHulk.h"
#include "rules/RuleKJMurd.h"
#include "rules/RuleKorrutYkslHulk.h"
#include "rules/RuleKymToHar.h"
#include "rules/RuleMaaraTJ.h"
#include "rules/RuleMurdToJag.h"
#include "rules/RulePoordarv.h"
#include "rules/RuleVordleMurde.h"
#include "rules/RuleYkslAstend.h"
