#pragma once
// One page of the menu: its rows, top to bottom, and how it is shown. Rows
// are added only while the page is being built by its populate callable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/Option.h"

class Submenu {
 public:
  using Populate = std::function<void(Submenu*)>;
  using Action = std::function<void()>;

  Submenu() = default;
  Submenu(Submenu&&) noexcept = default;
  Submenu& operator=(Submenu&&) noexcept = default;
  Submenu(const Submenu&) = delete;
  Submenu& operator=(const Submenu&) = delete;
  // Destroys the rows in order, first to last.
  ~Submenu();

  RegularOption* AddRegularOption(const std::string& text, const std::string& footer,
                                  Action action);
  BoolOption* AddBoolOption(const std::string& text, const std::string& footer, bool* flag,
                            Action action);
  VectorOption* AddVectorOption(const std::string& text, const std::string& footer,
                                std::vector<std::string> values, Action action);
  // A picker of the values prefix + i + suffix for i from 0 to count - 1.
  VectorOption* AddNumericVectorOption(const std::string& text, const std::string& footer,
                                       std::int32_t count, const std::string& prefix,
                                       const std::string& suffix, Action action);
  SubmenuOption* AddSubmenuOption(const std::string& text, const std::string& footer,
                                  std::int32_t targetId);

  std::vector<std::unique_ptr<Option>> rows;
  Populate populate;  // run once, at registration
  std::string title;
  std::string subtitle;
  std::int32_t id = -1;
  std::int32_t maxVisible = 8;
};
