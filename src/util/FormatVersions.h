#pragma once
// The ledger of the project format: a named threshold per read branch, in
// version order, one line each. Records compare the archive's format version
// (wxSerialize::GetFormatVersion, CRecordWalker::Has) with these, never with
// bare numbers; writing always lays down the newest layout. Include it only
// where a threshold is used: adding one rebuilds just those readers.

#include "util/FormatVersion.h"

constexpr int kVerProjectCustomColours = 103;        // project: the custom colours
constexpr int kVerEventEasing = 105;                 // event: the easing after the length
constexpr int kVerNamedStyleShadow = 120;            // named style: border radius and box shadow
constexpr int kVerProjectOutputOptions = 188;        // project: the output options
constexpr int kVerObjectCustomCode = 200;            // page object: custom tag code and custom style
constexpr int kVerEventAngle = 290;                  // event: the angle after the easing
constexpr int kVerObjectAnimations = 290;            // objects, card items: transitions and animations
constexpr int kVerNamedStyleAnimation = 290;         // named style: animation to background size
constexpr int kVerProjectInlineStyles = 290;         // project: inline-style and visibility flags
constexpr int kVerObjectGraphicShadow = 380;         // page object: the graphic drop shadow
constexpr int kVerLinkStyleShadowAndEffect = 400;    // hyperlink style: shadows, transition and line width
constexpr int kVerObjectSizeMode = 400;              // page object: size mode and maximum width
constexpr int kVerNamedStyleVariants = 400;          // named style: the per-breakpoint variants
constexpr int kVerBreakPointStyle = 400;             // breakpoint: page style and object-state styles
constexpr int kVerPageBreakpoints = 400;             // page: breakpoints, activation, default layout
constexpr int kVerProjectFormatting = 400;           // project: site variables and the formatting choices
constexpr int kVerLinkStyleReverseTransition = 480;  // hyperlink style: the reversed effect
constexpr int kVerMenuItemEvents = 480;              // menu item: events after the children
constexpr int kVerStylePadding = 480;                // object style: padding and margin (margin read)
constexpr int kVerObjectConditions = 480;            // page object: conditions
constexpr int kVerPageSocial = 480;                  // page: app id, Open Graph, canonical, alternates
constexpr int kVerProjectSemanticTags = 480;         // project: semantic tags
constexpr int kVerMenuItemRel = 580;                 // menu item: link relations
constexpr int kVerStyleMarginFlex = 580;             // object style: margin kept, flex item, alphas
constexpr int kVerBackgroundExtraValue = 580;        // background style: extraValue
constexpr int kVerObjectOptions = 580;               // page object: option bytes and use-theme
constexpr int kVerNamedStyleSides = 580;             // named style: gradient, cursor, per-side borders
constexpr int kVerProjectUserRoles = 580;            // project: user roles
constexpr int kVerObjectSynchronisation = 680;       // page object: synchronisation and host object
constexpr int kVerNamedStyleFilters = 680;           // named style: filters
constexpr int kVerProjectFileTypes = 680;            // project: file types and the last page shown
constexpr int kVerProjectCacheBusting = 780;         // project: cache busting
constexpr int kVerStyleDividerHeight = 810;          // object style: divider heights
constexpr int kVerObjectDividers = 810;              // page object: section dividers
constexpr int kVerStyleDividerOffset = 880;          // object style: divider offsets
constexpr int kVerObjectDividerOffset = 880;         // page object: divider offsets
constexpr int kVerNamedStyleStroke = 880;            // named style: text stroke
constexpr int kVerProjectRobotsTxt = 880;            // project: robots.txt and e-commerce
constexpr int kVerMenuItemAccess = 980;              // menu item: roles and access mode
constexpr int kVerBackgroundExtraText = 980;         // background style: extraText
constexpr int kVerObjectLoginVisibility = 980;       // page object: login visibility
constexpr int kVerNamedStyleDarkColours = 980;       // named style: dark-scheme colours
constexpr int kVerProjectDarkScheme = 980;           // project: the dark scheme
constexpr int kVerProjectFontAwesome = 1080;         // project: Font Awesome version, MySQL sync kept
constexpr int kVerObjectPublishFlags = 1100;         // page object: publish flags
constexpr int kVerObjectPointerEffects = 1200;       // page object: mouse-track and tilt effects
constexpr int kVerStyleShadowGradient = 1280;        // object style: shadow spread and gradient
constexpr int kVerObjectBreakpointEasy = 1280;       // page object: easy breakpoint (last base item)
constexpr int kVerNamedStyleLaterFields = 1280;      // named style: the later fields
constexpr int kVerPageLaterFields = 1280;            // page: preloader, scrollbar, later switches
constexpr int kVerProjectHtmlComments = 1280;        // project: custom HTML comments, mobile view width
constexpr int kVerObjectAssetFolder = 1300;          // page object: the asset folder
