#pragma once
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/art/SvgPicture.h"

/// A folder's animation frames, listed in its `frames.xml`. Each frame is one of a few pose
/// drawings placed on the pose's canvas, so a figure needs a handful of poses while every frame
/// name its animations use gets a picture of its own:
///   <frames>
///     <pose name="idle" file="poses/idle.svg"/>
///     <frame name="idle_0" pose="idle"/>
///     <frame name="idle_1" pose="idle" y="1" scale="1.02 0.98" rotate="-3"/>
///   </frames>
/// `x` and `y` move the pose (pixels, y down); `rotate` turns it clockwise (degrees) and `scale`
/// (one factor, or one across and one down) sizes it, both about the canvas's bottom centre where
/// the feet stand, or about its middle with `about="centre"` (effects that grow from their centre).
/// `opacity` (above 0, up to 1) fades the whole frame. Pose files are relative to the manifest and
/// are drawn only through frames.
class FrameManifest {
public:
    struct Frame {
        std::string name;  ///< picture name in the manifest's folder, without extension
        std::filesystem::path pose;
        SvgPicture::Placement placement;
    };

    /// Reads `file`. On failure returns false and sets `error` to a short reason (the caller
    /// names the file).
    bool Load(const std::filesystem::path& file, std::string& error);

    /// In the order listed.
    const std::vector<Frame>& frames() const { return frames_; }
    /// Every pose file the manifest names, used by a frame or not.
    const std::vector<std::filesystem::path>& poses() const { return poses_; }

private:
    bool ReadPose(const pugi::xml_node& node, const std::filesystem::path& file,
                  std::map<std::string, std::filesystem::path>& poseFiles, std::string& error);
    bool ReadFrame(const pugi::xml_node& node, const std::map<std::string, std::filesystem::path>& poseFiles,
                   std::set<std::string>& frameNames, std::string& error);

    std::vector<Frame> frames_;
    std::vector<std::filesystem::path> poses_;
};
