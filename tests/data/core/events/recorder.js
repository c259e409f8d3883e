// Stand-ins for the page library of generated pages: every function records
// its call ("Name(arg1,arg2)") in loomCalls instead of acting. Objects passed
// as arguments are written as <ConstructorName>. jQuery ($) and bootstrap are
// chains that record every method called on them.
var loomCalls = [];
var loomLastPrevented = null;

function loomFormat(value) {
  if (typeof value === 'function') return String(value);
  if (value && typeof value === 'object') return '<' + (value.constructor ? value.constructor.name : 'Object') + '>';
  return String(value);
}

function loomChain(label) {
  return new Proxy(function () {}, {
    get: function (target, member) {
      if (member === 'toString' || member === Symbol.toPrimitive) return function () { return label; };
      if (typeof member === 'symbol') return undefined;
      return loomRecorder(label + '.' + member);
    }
  });
}

function loomRecorder(name) {
  return function () {
    var call = name + '(' + Array.prototype.map.call(arguments, loomFormat).join(',') + ')';
    loomCalls.push(call);
    return loomChain(call);
  };
}

['ShowObject', 'ShowObjectWithEffect', 'MoveObject', 'SetImage', 'Animate', 'Rotate', 'Toggle', 'ToggleStyle',
 'AnimateCss', 'AnimationPause', 'AnimationResume', 'ShowPanel', 'HidePanel', 'TogglePanel', 'PlayAudio',
 'PauseAudio', 'StopAudio', 'printElement', 'setCookie', 'SetClass'].forEach(function (name) {
  window[name] = loomRecorder(name);
});

var $ = function (selector) { return loomChain('$(' + loomFormat(selector) + ')'); };
$.overlay = { show: loomRecorder('$.overlay.show'), hide: loomRecorder('$.overlay.hide') };
$.fn = { fullpage: { moveSectionDown: loomRecorder('$.fn.fullpage.moveSectionDown'),
                     moveSectionUp: loomRecorder('$.fn.fullpage.moveSectionUp') } };
var bootstrap = {
  Tooltip: { getInstance: function (s) { return loomChain('bootstrap.Tooltip.getInstance(' + s + ')'); } },
  Carousel: { getInstance: function (s) { return loomChain('bootstrap.Carousel.getInstance(' + s + ')'); } }
};

window.addEventListener('error', function (e) { loomCalls.push('error ' + e.message); });
document.addEventListener('click', function (e) { loomLastPrevented = e.defaultPrevented; });

// Clicks every element of class "loom-click" in document order with
// element.click(), recording the step, whether the default action was kept
// and, for check boxes, the state afterwards; sends a cancelable key press to
// every element of class "loom-key"; reports the property or attribute named
// by each element's data-report; then writes the record.
function loomRun() {
  document.querySelectorAll('.loom-click').forEach(function (el) {
    loomCalls.push('click ' + el.getAttribute('data-step'));
    loomLastPrevented = null;
    el.click();
    loomCalls.push('default ' + (loomLastPrevented ? 'prevented' : 'kept'));
    if (el.type === 'checkbox') loomCalls.push('checked ' + el.checked);
  });
  document.querySelectorAll('.loom-key').forEach(function (el) {
    var kept = el.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, key: 'a' }));
    loomCalls.push('keydown ' + el.getAttribute('data-step') + ' ' + (kept ? 'kept' : 'prevented'));
  });
  document.querySelectorAll('[data-report]').forEach(function (el) {
    var what = el.getAttribute('data-report');
    loomCalls.push('report ' + el.id + ' ' + what + '=' + (what in el ? el[what] : el.getAttribute(what)));
  });
  document.getElementById('loom-result').textContent = encodeURIComponent(loomCalls.join('\n'));
}
