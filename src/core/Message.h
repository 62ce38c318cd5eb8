// A message as its handlers read it: the text as sent and its words, split
// once where the message is made. Every object the message passes on its way
// up the tree, and every child a routing word forwards it to, reads the same
// words without splitting the text again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace oppelby {

class Message {
public:
    // Implicit: any text handed to a handler is a message.
    Message(std::string text);  // NOLINT(google-explicit-constructor)
    Message(const char* text);  // NOLINT(google-explicit-constructor)

    const std::string& Text() const { return m_strText; }
    const std::vector<std::string>& Words() const { return m_cWords; }
    std::size_t WordCount() const { return m_cWords.size(); }
    // The word at index (from 0); an empty word past the last.
    const std::string& Word(std::size_t index) const;
    // The words from index on, joined again with "_": what a routing word
    // forwards. Its words are these words, so nothing is split again.
    Message From(std::size_t index) const;

private:
    Message(std::string text, std::vector<std::string> words);

    std::string m_strText;
    std::vector<std::string> m_cWords;
};

}  // namespace oppelby
