#pragma once
// Punycode for internationalised domain names: single labels with the "xn--" prefix, applied label by
// label to a domain or to the domain part of an e-mail address.

#include <functional>
#include <stdexcept>
#include <string>

namespace nubo::util::utf8str {

class PunycodeException : public std::runtime_error {
public:
    explicit PunycodeException(const std::string& message) : std::runtime_error(message) {}
};

// Decodes a Punycode text (without prefix) into UTF-8. Code points above U+FFFF, which the framework's
// 16-bit characters cannot hold, are refused with a PunycodeException like every malformed input.
std::string punycodeDecode(const std::string& input);

// Encodes a UTF-8 text into Punycode (without prefix); digits are written in lower case.
std::string punycodeEncode(const std::string& input);

// A label beginning with "xn--" (exact case) decoded; any other label unchanged.
std::string decodePunycodeLabel(const std::string& label);

// A label holding a non-ASCII character lower-cased, encoded and prefixed with "xn--"; an ASCII label
// unchanged.
std::string encodePunycodeLabel(const std::string& label);

// Passes every '.'-separated label of the domain through the label function. The domain is the text after
// the last '@' (everything up to it is kept as it is), or the whole text without one.
std::string transformDomainLabels(const std::string& text,
                                  const std::function<std::string(const std::string&)>& labelFunction);

// The domain's labels decoded to Unicode. On a malformed label, or when the result is not well-formed
// UTF-8, the result is a copy of the input and the answer false.
bool decodeDomainToUnicode(const std::string& text, std::string& result);

// The domain's labels encoded to ASCII. When the input is not well-formed UTF-8 or a label cannot be
// encoded, the result is empty and the answer false.
bool encodeDomainToAscii(const std::string& text, std::string& result);

}  // namespace nubo::util::utf8str
