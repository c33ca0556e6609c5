#pragma once
// One special word of the name terminal and the picture it shows: a data asset, shared by what names it.

#include <string>

#include "platform/core/Asset.h"

namespace umbravox {

class EasterURL : public engine::Asset {
  public:
    std::string urlYoutube;  // web address (http or https) of the picture
    bool haveURL = false;    // = false // the record carries an address
    std::string canal;       // the special word (lower case) that selects this record
};

}  // namespace umbravox
