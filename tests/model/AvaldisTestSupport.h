/*
 * Turns a tree into a short class-and-text string, so tests can compare structure that the printed
 * expression hides, such as empty places. Shape recurses through the children and takes each
 * container's name from ClassName.
 */
#pragma once

#include <string>

#include "model/Avaldis.h"

namespace kolvik::test {

// The class of a node without its "T", e.g. "SumVah".
inline std::string ClassName(const TAvaldis& node)
{
    if (node.Is<TArv>()) return "Arv";
    if (node.Is<TMuutuja>()) return "Muutuja";
    if (node.Is<TMark>()) return "Mark";
    if (node.Is<TAritms>()) return "Aritms";
    if (node.Is<TAste>()) return "Aste";
    if (node.Is<TKorJag>()) return "KorJag";
    if (node.Is<TLaiendamine>()) return "Laiendamine";
    if (node.Is<TMurd>()) return "Murd";
    if (node.Is<TSegaarv>()) return "Segaarv";
    if (node.Is<TSulgavaldis>()) return "Sulgavaldis";
    if (node.Is<TSumVah>()) return "SumVah";
    if (node.Is<TSysteem>()) return "Systeem";
    if (node.Is<TTaand>()) return "Taand";
    if (node.Is<TVorrand>()) return "Vorrand";
    if (node.Is<TVorrandAction>()) return "VorrandAction";
    return "?";
}

// The tree as class names with the leaves' texts: SumVah[KorJag[2,x],KorJag[-,3]].
inline std::string Shape(const TAvaldis* node)
{
    if (!node) {
        return "null";
    }
    // A leaf appears by its text alone, without its class, so a number placeholder leaves nothing
    // between the commas, whereas a missing child reads "null".
    if (!node->AsContainer()) {
        return node->GetText();
    }
    std::string text = ClassName(*node) + "[";
    for (int i = 0; i < node->ChildCount(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += Shape(node->GetChild(i));
    }
    return text + "]";
}

}  // namespace kolvik::test
