// The service of the system that kelvox-cli needs beyond the tick count.
#pragma once

namespace kelvox::cli {

// Makes standard output write bytes as they are, with no line-end translation.
void UseBinaryStandardOutput();

}  // namespace kelvox::cli
