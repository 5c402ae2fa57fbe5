#pragma once

// The record mapping in one include: field lists, reading, writing and deep copies.
#include "platform/json/Converter.h"
#include "platform/json/DeepCopy.h"
#include "platform/json/Reader.h"
#include "platform/json/Record.h"
#include "platform/json/Result.h"
#include "platform/json/Writer.h"
