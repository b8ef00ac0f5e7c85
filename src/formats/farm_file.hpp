// The farm file (.toml, in the form of the ration files): the days a plan covers, the pens
// (each a ration file, or an .NGR with a .req, and its head) and the stock on hand of some
// feeds in tonnes fresh for those days.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/ration_file.hpp"

namespace mixmate::formats {

struct FarmPen {
  std::string name;
  std::string ration;        // a ration file; or
  std::string feeds, needs;  // an .NGR and a .req
  int head = 0;
  int line = 0;
};

struct FarmStock {
  std::string feed;  // compared case-blind
  double tonnes = 0;
  int line = 0;
};

struct FarmFile {
  int days = 0;
  std::vector<FarmPen> pens;
  std::vector<FarmStock> stock;
};

inline constexpr int kMostFarmDays = 3660;
inline constexpr int kMostPens = 200;
inline constexpr int kMostPenHead = 100000;

// Throws RationRefused with the line at fault.
FarmFile read_farm_file(std::string_view text);

}  // namespace mixmate::formats
