#pragma once
// The bodies of the reply parsers' fuzz targets, shared with the plain test that runs their
// corpus in every build.
//
// The input is a list of replies, one per line. Each target parses them in turn into one object
// (under the extended and under the base layout), then builds the object's commands again and
// checks what a command line must always be: one line, the layout's number of fields, full-width
// digit fields. The result is empty when all holds, else what was wrong.

#include <cstddef>
#include <cstdint>
#include <string>

std::string FuzzSystemReplies(const uint8_t* data, size_t size);
std::string FuzzConfigReplies(const uint8_t* data, size_t size);
