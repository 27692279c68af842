#include "problems/ProblemCollectTerms.h"

#include "problems/ProblemPolynomials.h"

namespace kolvik {

// Its checks, codes and strategy are those of collecting like terms (type 5).
const TProblemDescriptor ProblemVorrandKoondaDescriptor = {
    .Type = 60,
    .ClassName = "TProblemVorrandKoonda",
    .AllowedRules = &CollectTermsRules,
    .ValidateTask = &ValidateCollectTerms,
    .FinalCode = &CollectedTermsCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextCollectTermsRule,
};

}  // namespace kolvik
