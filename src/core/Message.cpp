/*
 * Splits text into words once per message; From builds a tail from the stored words, so nothing is
 * split again.
 */
#include "core/Message.h"

#include <utility>

#include "core/SplitMessage.h"

namespace oppelby {

Message::Message(std::string text)
    : m_strText(std::move(text)), m_cWords(SplitMessage(m_strText)) {}

Message::Message(const char* text) : Message(std::string(text)) {}

Message::Message(std::string text, std::vector<std::string> words)
    : m_strText(std::move(text)), m_cWords(std::move(words)) {}

const std::string& Message::Word(std::size_t index) const {
    // One shared empty word, so out-of-range reads still return a reference that outlives the
    // call.
    static const std::string kNoWord;
    return index < m_cWords.size() ? m_cWords[index] : kNoWord;
}

Message Message::From(std::size_t index) const {
    std::vector<std::string> rest;
    std::string text;
    for (std::size_t i = index; i < m_cWords.size(); ++i) {
        // Words "open","door","now" with index 1 give text "door_now"; an index at or past the end
        // gives an empty message.
        text += (i > index ? "_" : "") + m_cWords[i];
        rest.push_back(m_cWords[i]);
    }
    return Message(std::move(text), std::move(rest));
}

}  // namespace oppelby
