#pragma once

#include <cstddef>
#include <string>

namespace nubo::util {

// Base64 with the standard alphabet and '=' padding. The encoder can break its output into lines of
// lineLength characters, each ended by CR LF (0: no breaks); the decoder skips CR and LF anywhere.

// Characters written for n bytes, line breaks included.
std::size_t base64EncodedLength(std::size_t n, std::size_t lineLength);

// Writes the encoding of n bytes to out, which must hold base64EncodedLength(n, lineLength) characters
// (no terminating zero). Returns the number of Base64 characters written, line breaks not counted.
// Throws std::runtime_error "Invalid parameter" for a null pointer.
std::size_t base64Encode(char* out, const void* in, std::size_t n, std::size_t lineLength);
std::string base64Encode(const std::string& input, std::size_t lineLength);
std::size_t base64Encode(const std::string& input, std::string& output, std::size_t lineLength);

// Bytes for n Base64 characters: n / 4 * 3. Throws std::runtime_error when n is not a multiple of 4.
std::size_t base64DecodedLength(std::size_t n);

// Decodes n characters into out, which must hold 3 bytes per group of four characters; returns the
// number of data bytes. Invalid characters are not reported. Throws std::runtime_error "Invalid parameter"
// for a null pointer and "Invalid source, size is not a multiple of 4" for a bad length.
std::size_t base64Decode(void* out, const char* in, std::size_t n);

// Appends the decoded bytes to output; false when any character was invalid. A null input appends nothing.
bool base64DecodeAppend(const char* in, std::size_t n, std::string& output);

// The decoded bytes of the text; invalid characters are not reported.
std::string base64Decode(const std::string& text);

}  // namespace nubo::util
