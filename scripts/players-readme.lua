-- Pandoc filter: README.md to the players' README.txt of the release archive.
-- Keeps the "For players" section (up to the next heading of its level or
-- above) under a title with the version (-M version=X.Y.Z), and shapes it for
-- plain text: headings underlined, pictures left out, web links spelled out,
-- and "<version>" in code, as in `NewspaperSeller-<version>.zip`, made the
-- release's own.

local kSection = "For players"
local kProduct = "Newspaper Seller"

local function underlined(text, mark)
  return pandoc.Plain({ pandoc.Str(text), pandoc.LineBreak(),
                        pandoc.Str(string.rep(mark, pandoc.text.len(text))) })
end

local function players_section(blocks)
  local kept, inside, level = {}, false, nil
  for _, block in ipairs(blocks) do
    if block.t == "Header" and inside and block.level <= level then
      break
    end
    if inside then
      table.insert(kept, block)
    elseif block.t == "Header" and pandoc.utils.stringify(block) == kSection then
      inside, level = true, block.level
    end
  end
  if not inside then
    error("README has no \"" .. kSection .. "\" section")
  end
  return kept
end

local kVersionMark = "<version>"

-- TEXT with each "<version>" made VERSION.
local function with_version(text, version)
  local escaped = version:gsub("%%", "%%%%")
  return (text:gsub(kVersionMark, escaped))
end

-- The walk that shapes the section for plain text, for release VERSION.
local function plain_text(version)
  return {
    Code = function(code)
      code.text = with_version(code.text, version)
      return code
    end,
    Header = function(header)
      return underlined(pandoc.utils.stringify(header), "-")
    end,
    Image = function()
      return {}
    end,
    Link = function(link)
      if link.target:match("^https?://") then
        local spelled = link.content
        spelled:insert(pandoc.Str(" <" .. link.target .. ">"))
        return spelled
      end
      return link.content
    end,
  }
end

function Pandoc(doc)
  local version = pandoc.utils.stringify(doc.meta.version or "")
  if version == "" then
    error("no version given (-M version=X.Y.Z)")
  end
  local body = pandoc.Pandoc(players_section(doc.blocks)):walk(plain_text(version))
  local blocks = { underlined(kProduct .. " " .. version, "=") }
  for _, block in ipairs(body.blocks) do
    -- A paragraph that held only pictures has nothing left to say.
    if not ((block.t == "Para" or block.t == "Plain") and #block.content == 0) then
      table.insert(blocks, block)
    end
  end
  return pandoc.Pandoc(blocks, doc.meta)
end
