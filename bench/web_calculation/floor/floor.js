// The least a page can do for a calculation: read one field, write four results. A click into
// the field selects its text, as in the calculator, so that typing replaces it.
const field = document.getElementById('edt3');
const results = ['lbl17', 'lbl18', 'lbl21', 'lbl29'].map((id) => document.getElementById(id));
field.addEventListener('click', () => field.select());
document.getElementById('btn2').addEventListener('click', () => {
  results.forEach((result, index) => { result.textContent = String(Number(field.value) * (index + 2)); });
});
document.getElementById('edt1').focus();
